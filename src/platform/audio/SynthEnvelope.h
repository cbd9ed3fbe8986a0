#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthBuffer.h"

// A linear attack, an exponential fall toward the sustain level (time constant `decay`, 0 holds
// full level), and a linear release that reaches zero on the note's last sample.
struct SynthEnvelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.02;

    // The envelope over one sound of `length` samples, a sample at a time.
    class Run {
    public:
        Run(const SynthEnvelope& e, size_t length)
            : _length(length),
              _attack(std::max<size_t>(1, SynthBuffer::Samples(e.attack))),
              _release(std::max<size_t>(1, SynthBuffer::Samples(e.release))),
              _attackStep(1.f / static_cast<float>(_attack)),
              _releaseStep(1.f / static_cast<float>(_release)),
              _sustain(static_cast<float>(e.sustain)),
              _fall(e.decay > 0.0 ? static_cast<float>(std::exp(-1.0 / (e.decay * AudioClip::kSampleRate)))
                                  : 1.f) {}

        float Next() {
            const size_t i = _i++;
            const float a = i < _attack ? static_cast<float>(i) * _attackStep : 1.f;
            const float level = _sustain + (1.f - _sustain) * _held;
            if (i >= _attack) _held *= _fall;
            const size_t left = _length - 1 - i;
            const float r = left < _release ? static_cast<float>(left) * _releaseStep : 1.f;
            return a * level * r;
        }

    private:
        size_t _length, _attack, _release;
        float _attackStep, _releaseStep, _sustain, _fall;
        float _held = 1.f;
        size_t _i = 0;
    };
};
