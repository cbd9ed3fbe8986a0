#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

// Chamberlin's state-variable filter: band-pass and low-pass outputs of one input, cheap enough to
// run under every sample of a short knock. Its cutoff is held below a sixth of the sample rate,
// where it stays stable.
class ChamberlinFilter {
public:
    ChamberlinFilter(double freq, double q) { Tune(freq, q); }
    void Tune(double freq, double q) {
        constexpr double kRate = AudioClip::kSampleRate;
        _f = static_cast<float>(2.0 * std::sin(std::numbers::pi * std::min(freq, kRate / 6.0) / kRate));
        _q = static_cast<float>(1.0 / q);
    }
    float Band(float in) {
        Step(in);
        return _band;
    }
    float Low(float in) {
        Step(in);
        return _low;
    }

private:
    void Step(float in) {
        _low += _f * _band;
        const float high = in - _low - _q * _band;
        _band += _f * high;
    }
    float _f = 0.f, _q = 1.f, _low = 0.f, _band = 0.f;
};
