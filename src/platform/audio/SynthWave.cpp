/*
 * Fills a one-cycle table by summing sine harmonics; the extra last entry closes the cycle, so
 * interpolating there needs no wrap.
 */
#include "platform/audio/SynthWave.h"

#include <numbers>

SynthWave::SynthWave(std::initializer_list<float> harmonics) {
    for (int i = 0; i <= kSize; ++i) {
        double v = 0.0;
        int h = 1;
        for (float a : harmonics) v += a * std::sin(2.0 * std::numbers::pi * h++ * i / kSize);
        _table[i] = static_cast<float>(v);
    }
}

const SynthWave& SynthWave::Sine() {
    static const SynthWave w{1.f};
    return w;
}
