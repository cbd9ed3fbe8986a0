/*
 * Filters a sound one sample at a time into low, band or high output. Tune turns cutoff and q into
 * coefficients, and Process applies them to two stored states. Tune leaves those states alone, so
 * a retune in mid-sound does not restart the filter.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

// Zavalishin's state-variable filter: stable at any cutoff and cheap to retune while it runs.
class SynthFilter {
public:
    enum class Kind { Low, Band, High };

    SynthFilter(Kind kind, double freq, double q) : _kind(kind) { Tune(freq, q); }
    void Tune(double freq, double q) {
        constexpr double kRate = AudioClip::kSampleRate;
        // The clamp keeps tan finite: at half the sample rate its argument would reach pi/2.
        const double g = std::tan(std::numbers::pi * std::clamp(freq, 20.0, kRate * 0.45) / kRate);
        _k = 1.0 / q;
        _a1 = 1.0 / (1.0 + g * (g + _k));
        _a2 = g * _a1;
        _a3 = g * _a2;
    }
    float Process(float in) {
        const double v3 = in - _ic2;
        // v1 becomes the band output and v2 the low one.
        const double v1 = _a1 * _ic1 + _a2 * v3;
        const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
        _ic1 = 2.0 * v1 - _ic1;
        _ic2 = 2.0 * v2 - _ic2;
        switch (_kind) {
            case Kind::Low:
                return static_cast<float>(v2);
            case Kind::Band:
                return static_cast<float>(_k * v1);  // unity gain at the centre
            case Kind::High:
                break;
        }
        return static_cast<float>(in - _k * v1 - v2);
    }

private:
    Kind _kind;
    double _k = 1.0, _a1 = 0.0, _a2 = 0.0, _a3 = 0.0;
    double _ic1 = 0.0, _ic2 = 0.0;
};
