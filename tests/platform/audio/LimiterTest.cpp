#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/Limiter.h"

namespace {

constexpr int kRate = 44100;

// A tone of `amplitude` (1 = full scale) for `seconds`, on `channels` interleaved channels.
std::vector<float> Tone(float amplitude, double seconds, int channels = 1, double hz = 440.0) {
    std::vector<float> out;
    const auto frames = static_cast<size_t>(seconds * kRate);
    for (size_t f = 0; f < frames; ++f) {
        const auto s = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * f / kRate));
        for (int c = 0; c < channels; ++c) out.push_back(c == 0 ? s : 0.5f * s);
    }
    return out;
}

float Peak(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0.f;
    for (size_t i = from; i < std::min(to, v.size()); ++i) p = std::max(p, std::abs(v[i]));
    return p;
}

// Several loud sounds summed (up to 2.5 times full scale, mono and stereo): not one sample comes
// out over the ceiling, and the loud part is brought to it rather than far under it.
TEST(Limiter, AHotMixNeverPassesTheCeiling) {
    for (const int channels : {1, 2}) {
        for (const float amplitude : {1.05f, 1.6f, 2.5f}) {
            SCOPED_TRACE(std::to_string(channels) + " channels at " + std::to_string(amplitude));
            std::vector<float> mix = Tone(amplitude, 0.5, channels);
            Limiter limiter(kRate);
            limiter.Process(mix.data(), mix.size() / channels, channels);
            EXPECT_LE(Peak(mix), Limiter::kCeiling + 1e-6f);
            EXPECT_GT(Peak(mix), 0.97f * Limiter::kCeiling);
            EXPECT_LT(limiter.gain(), 1.f);
        }
    }
}

// Under the ceiling the limiter does nothing at all; after a loud burst it gives the gain back
// within its release time, and from then on quiet sound passes sample for sample again.
TEST(Limiter, QuietSoundPassesUntouchedAndTheGainRecoversAfterABurst) {
    const std::vector<float> quiet = Tone(0.8f, 0.3);
    std::vector<float> mix = quiet;
    Limiter limiter(kRate);
    limiter.Process(mix.data(), mix.size(), 1);
    EXPECT_EQ(mix, quiet);
    EXPECT_EQ(limiter.gain(), 1.f);

    std::vector<float> burst = Tone(2.f, 0.05);
    limiter.Process(burst.data(), burst.size(), 1);
    EXPECT_NEAR(limiter.gain(), Limiter::kCeiling / 2.f, 0.01f);

    std::vector<float> after = Tone(0.5f, 2.0);
    const std::vector<float> original = after;
    limiter.Process(after.data(), after.size(), 1);
    const auto releaseEnd = static_cast<size_t>(12 * Limiter::kReleaseSeconds * kRate);
    EXPECT_LT(Peak(after, 0, kRate / 100), 0.5f * 0.7f) << "still held down just after the burst";
    EXPECT_EQ(std::vector<float>(after.begin() + releaseEnd, after.end()),
              std::vector<float>(original.begin() + releaseEnd, original.end()))
        << "unity gain again within twelve release times";
    EXPECT_EQ(limiter.gain(), 1.f);
}

}  // namespace
