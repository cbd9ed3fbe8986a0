#include "platform/audio/ImpactSynth.h"

#include "platform/audio/SynthBuffer.h"
#include "platform/audio/SynthNoise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kPi = std::numbers::pi;

using Buffer = SynthBuffer::Buffer;
using Noise = SynthNoise;

// A state-variable filter: band-pass and low-pass outputs of one input.
class Svf {
public:
    Svf(double freq, double q) { Tune(freq, q); }
    void Tune(double freq, double q) {
        _f = static_cast<float>(2.0 * std::sin(kPi * std::min(freq, kRate / 6.0) / kRate));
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

// A decaying sine partial added into `b` from `start` seconds.
void Partial(Buffer& b, double start, double freq, double amp, double decay, double drop = 0.0) {
    double phase = 0.0;
    for (size_t i = static_cast<size_t>(start * kRate); i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate - start;
        const double f = freq * (1.0 - drop * (1.0 - std::exp(-t * 30.0)));
        phase += 2.0 * kPi * f / kRate;
        b[i] += static_cast<float>(amp * std::exp(-t / decay) * std::sin(phase));
    }
}

}  // namespace

std::shared_ptr<const AudioClip> ImpactSynth::Swish() {
    // Air through the cords: bright noise that swells and dies in a third of a second, with the
    // flutter of the net running through it.
    Buffer b = SynthBuffer::Silence(0.38);
    Noise noise(0x5A15u);
    Svf air(4200.0, 0.9);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double swell = std::min(1.0, t / 0.03) * std::exp(-std::max(0.0, t - 0.03) / 0.09);
        const double flutter = 0.75 + 0.25 * std::sin(2.0 * kPi * 38.0 * t);
        if (i % 64 == 0) air.Tune(5200.0 - 2400.0 * t / 0.38, 0.9);
        b[i] = static_cast<float>(swell * flutter) * air.Band(noise.Next());
    }
    return SynthBuffer::Finish("swish", b, 0.5f);
}

std::shared_ptr<const AudioClip> ImpactSynth::RimClang() {
    // The ring's inharmonic partials, the high ones dying first, over the knock of the hit.
    Buffer b = SynthBuffer::Silence(0.6);
    Partial(b, 0.0, 612.0, 1.0, 0.22);
    Partial(b, 0.0, 1583.0, 0.7, 0.12);
    Partial(b, 0.0, 2641.0, 0.45, 0.07);
    Partial(b, 0.0, 3912.0, 0.3, 0.04);
    Noise noise(0x41Au);
    Svf knock(1800.0, 1.2);
    for (size_t i = 0; i < 400; ++i)
        b[i] += 0.6f * std::exp(-static_cast<float>(i) / 80.f) * knock.Band(noise.Next());
    return SynthBuffer::Finish("rim", b, 0.45f);
}

std::shared_ptr<const AudioClip> ImpactSynth::BoardThud() {
    // A low knock with a short hollow ring of the glass and its frame.
    Buffer b = SynthBuffer::Silence(0.3);
    Partial(b, 0.0, 140.0, 1.0, 0.06, 0.3);
    Partial(b, 0.0, 420.0, 0.35, 0.04);
    Partial(b, 0.0, 1130.0, 0.12, 0.05);
    Noise noise(0xB0A5u);
    Svf body(700.0, 0.8);
    for (size_t i = 0; i < 900; ++i)
        b[i] += 0.7f * std::exp(-static_cast<float>(i) / 150.f) * body.Low(noise.Next());
    return SynthBuffer::Finish("board", b, 0.55f);
}

std::shared_ptr<const AudioClip> ImpactSynth::FloorBounce() {
    // The ball's own boom, its pitch falling as the leather lets go, and the slap on the floor.
    Buffer b = SynthBuffer::Silence(0.22);
    Partial(b, 0.0, 118.0, 1.0, 0.045, 0.35);
    Partial(b, 0.0, 260.0, 0.3, 0.025);
    Noise noise(0xF100u);
    Svf slap(2400.0, 0.7);
    for (size_t i = 0; i < 300; ++i)
        b[i] += 0.5f * std::exp(-static_cast<float>(i) / 60.f) * slap.Band(noise.Next());
    return SynthBuffer::Finish("bounce", b, 0.55f);
}

std::shared_ptr<const AudioClip> ImpactSynth::CoinTick() {
    Buffer b = SynthBuffer::Silence(0.14);
    Partial(b, 0.0, 1976.0, 1.0, 0.05);
    Partial(b, 0.0, 2960.0, 0.5, 0.03);
    return SynthBuffer::Finish("coin", b, 0.35f);
}

const ImpactSynth::Set& ImpactSynth::Shared() {
    static const Set set{Swish(), RimClang(), BoardThud(), FloorBounce(), CoinTick()};
    return set;
}
