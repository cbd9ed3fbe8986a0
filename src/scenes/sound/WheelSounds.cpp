/*
 * Builds the wheel's two sounds, a loop of evenly spaced clicks and a single tick, by adding
 * damped sine knocks to silent 16-bit clips; each is made on first request and then shared by all
 * callers.
 */
#include "scenes/sound/WheelSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
// A damped knock of `seconds` at `hz`, added into `out` from sample `at`.
void Knock(std::vector<int16_t>& out, size_t at, double hz, double seconds, double level) {
    const size_t n = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    for (size_t i = 0; i < n && at + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / AudioClip::kSampleRate;
        // The exponential alone would still be at 0.17 after 0.03 s and stop with a click; the
        // linear factor brings it to zero.
        const double envelope = std::exp(-t * 60.0) * (1.0 - static_cast<double>(i) / static_cast<double>(n));
        const double s = level * envelope * std::sin(2.0 * std::numbers::pi * hz * t);
        // Clamping before the cast keeps sums with samples already there within 16 bits.
        out[at + i] = static_cast<int16_t>(std::clamp(out[at + i] + s * 32767.0, -32767.0, 32767.0));
    }
}

std::shared_ptr<const AudioClip> MakeSpinLoop() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "WheelSpin";
    constexpr int kClicks = 12;
    // Each knock lasts 0.03 s of its 0.05 s slot, so the 0.6 s clip ends in silence and repeats in
    // step.
    constexpr double kClickSeconds = 0.05;
    clip->samples.assign(static_cast<size_t>(kClicks * kClickSeconds * AudioClip::kSampleRate), 0);
    for (int c = 0; c < kClicks; ++c)
        Knock(clip->samples, static_cast<size_t>(c * kClickSeconds * AudioClip::kSampleRate), 1800.0, 0.03,
              0.25);
    return clip;
}

std::shared_ptr<const AudioClip> MakeTick() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "WheelTick";
    clip->samples.assign(static_cast<size_t>(0.04 * AudioClip::kSampleRate), 0);
    Knock(clip->samples, 0, 2600.0, 0.04, 0.4);
    return clip;
}
}  // namespace

std::shared_ptr<const AudioClip> WheelSounds::SpinLoop() {
    static const auto clip = MakeSpinLoop();
    return clip;
}

std::shared_ptr<const AudioClip> WheelSounds::Tick() {
    static const auto clip = MakeTick();
    return clip;
}
