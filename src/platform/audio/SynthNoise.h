#pragma once

#include <cstdint>

// The synthesizers' noise: xorshift32, so a seed gives the same sound on every platform and
// standard library. A seed of 0 (which xorshift cannot leave) is replaced by a fixed one.
class SynthNoise {
public:
    explicit SynthNoise(uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [-1, 1).
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state >> 8) * (2.f / 16777216.f) - 1.f;
    }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

private:
    uint32_t _state;
};
