#include "scenes/sound/ImpactSynth.h"

#include "platform/audio/ChamberlinFilter.h"
#include "platform/audio/SynthVoice.h"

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

void Partial(Buffer& b, double start, double freq, double amp, double decay, double drop = 0.0) {
    SynthVoice::Partial(b, start, freq, amp, decay, drop);
}

// A knock of filtered noise over the first `count` samples of `b`, dying with a time constant of
// `fall` samples; `output` picks the filter's band-pass or low-pass.
void Knock(Buffer& b, uint32_t seed, ChamberlinFilter filter, float (ChamberlinFilter::*output)(float),
           size_t count, float amp, float fall) {
    Noise noise(seed);
    for (size_t i = 0; i < count; ++i)
        b[i] += amp * std::exp(-static_cast<float>(i) / fall) * (filter.*output)(noise.Next());
}

}  // namespace

std::shared_ptr<const AudioClip> ImpactSynth::Swish() {
    // Air through the cords: bright noise that swells and dies in a third of a second, with the
    // flutter of the net running through it.
    Buffer b = SynthBuffer::Silence(0.38);
    Noise noise(0x5A15u);
    ChamberlinFilter air(4200.0, 0.9);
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
    Knock(b, 0x41Au, ChamberlinFilter(1800.0, 1.2), &ChamberlinFilter::Band, 400, 0.6f, 80.f);
    return SynthBuffer::Finish("rim", b, 0.45f);
}

std::shared_ptr<const AudioClip> ImpactSynth::BoardThud() {
    // A low knock with a short hollow ring of the glass and its frame.
    Buffer b = SynthBuffer::Silence(0.3);
    Partial(b, 0.0, 140.0, 1.0, 0.06, 0.3);
    Partial(b, 0.0, 420.0, 0.35, 0.04);
    Partial(b, 0.0, 1130.0, 0.12, 0.05);
    Knock(b, 0xB0A5u, ChamberlinFilter(700.0, 0.8), &ChamberlinFilter::Low, 900, 0.7f, 150.f);
    return SynthBuffer::Finish("board", b, 0.55f);
}

std::shared_ptr<const AudioClip> ImpactSynth::FloorBounce() {
    // The ball's own boom, its pitch falling as the leather lets go, and the slap on the floor.
    Buffer b = SynthBuffer::Silence(0.22);
    Partial(b, 0.0, 118.0, 1.0, 0.045, 0.35);
    Partial(b, 0.0, 260.0, 0.3, 0.025);
    Knock(b, 0xF100u, ChamberlinFilter(2400.0, 0.7), &ChamberlinFilter::Band, 300, 0.5f, 60.f);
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
