#pragma once

#include <cstddef>

// Keeps a summed mix under a ceiling below full scale, so no sum of loud sounds ever clips on the
// way to the device. It looks at each frame's loudest channel: a frame over the ceiling has its
// gain cut at once to bring it to the ceiling (nothing ever passes over it), and the gain then
// recovers smoothly over `releaseSeconds`. A mix that stays under the ceiling passes unchanged,
// sample for sample.
// Time: counts in samples of the rate it was made for. Threads: one limiter per stream; Process
// runs on the audio thread and nothing else touches it meanwhile.
class Limiter {
public:
    static constexpr float kCeiling = 0.891f;  // -1 dB of full scale
    static constexpr double kReleaseSeconds = 0.12;

    explicit Limiter(int sampleRate, float ceiling = kCeiling, double releaseSeconds = kReleaseSeconds);

    // Limits `frames` interleaved frames of `channels` float samples in place.
    void Process(float* samples, size_t frames, int channels);

    [[nodiscard]] float ceiling() const { return _ceiling; }
    // The gain applied to the last frame (1: not limiting).
    [[nodiscard]] float gain() const { return _gain; }

private:
    float _ceiling;
    float _recovery;   // the share of the way back to 1 the gain makes each frame
    float _cut = 0.f;  // 1 - gain
    float _gain = 1.f;
};
