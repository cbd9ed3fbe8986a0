#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "platform/audio/AudioClip.h"

// One cycle of a waveform made of sine harmonics, read with a 32-bit phase accumulator. Every
// harmonic starts at phase 0, so a note starts at exactly zero.
class SynthWave {
public:
    // The amplitudes of the 1st, 2nd, 3rd ... harmonics.
    SynthWave(std::initializer_list<float> harmonics);

    [[nodiscard]] float At(uint32_t phase) const {
        const uint32_t i = phase >> kFracBits;
        const float frac = static_cast<float>(phase & kFracMask) * (1.f / static_cast<float>(kFracMask + 1));
        return _table[i] + (_table[i + 1] - _table[i]) * frac;
    }
    // The phase step of `freq` Hz at AudioClip::kSampleRate (held below the Nyquist limit).
    [[nodiscard]] static uint32_t Increment(double freq) {
        constexpr double kRate = AudioClip::kSampleRate;
        return static_cast<uint32_t>(std::llround(std::clamp(freq, 0.0, kRate / 2) / kRate * 4294967296.0));
    }
    // A pure sine, made once per process.
    [[nodiscard]] static const SynthWave& Sine();

private:
    static constexpr int kBits = 11;
    static constexpr int kSize = 1 << kBits;
    static constexpr int kFracBits = 32 - kBits;
    static constexpr uint32_t kFracMask = (1u << kFracBits) - 1;
    std::array<float, kSize + 1> _table{};
};
