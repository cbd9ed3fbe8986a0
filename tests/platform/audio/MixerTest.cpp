#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

std::shared_ptr<const AudioClip> Clip(std::vector<int16_t> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "test";
    clip->samples = std::move(samples);
    return clip;
}

// A tone of `amplitude` (1 = 16-bit full scale).
std::vector<int16_t> Tone(double amplitude, size_t frames, double hz = 440.0) {
    std::vector<int16_t> out(frames);
    for (size_t i = 0; i < frames; ++i)
        out[i] = static_cast<int16_t>(
            std::clamp(std::lround(amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * i / 44100.0)),
                       -32768L, 32767L));
    return out;
}

std::vector<int16_t> Ramp(size_t frames) {
    std::vector<int16_t> out(frames);
    for (size_t i = 0; i < frames; ++i) out[i] = static_cast<int16_t>(100 * (i + 1));
    return out;
}

std::vector<float> Mixed(Mixer& mixer, size_t frames) {
    std::vector<float> out(frames, 123.f);  // what was there before must not show through
    mixer.Mix(out.data(), frames);
    return out;
}

// Loud sounds over each other: the float sum goes far past full scale, and what leaves the mixer
// never reaches it (nor the limiter's ceiling).
TEST(Mixer, HotInputsNeverReachFullScale) {
    const struct {
        const char* name;
        std::vector<std::vector<int16_t>> clips;
    } cases[] = {
        {"one clip at full scale", {std::vector<int16_t>(4096, 32767)}},
        {"the most negative sample", {std::vector<int16_t>(4096, -32768)}},
        {"four full-scale tones",
         {Tone(1.0, 4096), Tone(1.0, 4096, 445.0), Tone(1.0, 4096, 220.0), Tone(1.0, 4096)}},
        {"a quiet start under a sudden hot chord",
         {Tone(0.3, 4096), Tone(1.0, 4096, 660.0), Tone(1.0, 4096, 661.0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer mixer(AudioClip::kSampleRate);
        for (const auto& samples : c.clips) mixer.Add(Mixer::Start(Clip(samples), true, 1.f));
        for (int buffer = 0; buffer < 8; ++buffer) {
            const std::vector<float> out = Mixed(mixer, 1024);
            float peak = 0.f;
            for (const float s : out) peak = std::max(peak, std::abs(s));
            ASSERT_LT(peak, 1.f) << "buffer " << buffer;
            ASSERT_LE(peak, mixer.limiter().ceiling() * 1.0001f) << "buffer " << buffer;
            ASSERT_GT(peak, 0.5f) << "buffer " << buffer;
        }
    }
}

// Under the ceiling the mix is the plain sum, sample for sample, with each voice's volume.
TEST(Mixer, QuietInputPassesSampleForSample) {
    const std::vector<int16_t> a = Tone(0.4, 3000), b = Tone(0.3, 3000, 300.0);
    Mixer mixer(AudioClip::kSampleRate);
    mixer.Add(Mixer::Start(Clip(a), false, 1.f));
    mixer.Add(Mixer::Start(Clip(b), false, 0.5f));
    const std::vector<float> out = Mixed(mixer, 3000);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_FLOAT_EQ(out[i], a[i] / 32768.f + 0.5f * (b[i] / 32768.f)) << "frame " << i;
    EXPECT_FLOAT_EQ(mixer.limiter().gain(), 1.f);
}

// A looped clip wraps to its start within a buffer; one that is not looped ends there, its voice
// stops and the rest of the buffer is silence.
TEST(Mixer, ALoopedClipWrapsAndAnEndedClipFreesItsVoice) {
    const std::vector<int16_t> ramp = Ramp(100);
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looped" : "once");
        Mixer mixer(AudioClip::kSampleRate);
        const size_t slot = mixer.Add(Mixer::Start(Clip(ramp), loop, 1.f));
        const std::vector<float> out = Mixed(mixer, 250);
        for (size_t i = 0; i < out.size(); ++i) {
            const float expected = loop || i < ramp.size() ? ramp[i % ramp.size()] / 32768.f : 0.f;
            ASSERT_FLOAT_EQ(out[i], expected) << "frame " << i;
        }
        EXPECT_EQ(mixer.voice(slot).playing, loop);
        EXPECT_EQ(mixer.playingCount(), loop ? 1u : 0u);
        if (loop) {
            EXPECT_EQ(mixer.voice(slot).position, 50u);
        }
    }
}

// A paused voice and the listener's hold keep still: silence, and the voice goes on where it was.
TEST(Mixer, PausedAndHeldVoicesKeepTheirPlace) {
    const std::vector<int16_t> ramp = Ramp(100);
    Mixer mixer(AudioClip::kSampleRate);
    const size_t slot = mixer.Add(Mixer::Start(Clip(ramp), false, 1.f));
    (void)Mixed(mixer, 10);
    mixer.voice(slot).paused = true;
    EXPECT_EQ(Mixed(mixer, 10), std::vector<float>(10, 0.f));
    mixer.voice(slot).paused = false;
    mixer.SetHeld(true);
    EXPECT_EQ(Mixed(mixer, 10), std::vector<float>(10, 0.f));
    mixer.SetHeld(false);
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], ramp[10] / 32768.f);
}

TEST(Mixer, ARemovedSlotIsSilentAndTakenAgain) {
    Mixer mixer(AudioClip::kSampleRate);
    const size_t first = mixer.Add(Mixer::Start(Clip(Ramp(100)), true, 1.f));
    const size_t second = mixer.Add(Mixer::Start(Clip(Ramp(100)), true, 1.f));
    EXPECT_NE(first, second);
    EXPECT_NE(mixer.Remove(first), nullptr) << "the clip is handed back";
    EXPECT_EQ(mixer.slotCount(), 1u);
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 100 / 32768.f) << "only the second voice is heard";
    EXPECT_EQ(mixer.Add(Mixer::Start(Clip(Ramp(10)), false, 1.f)), first);
}

TEST(Mixer, AVoiceWithoutSamplesNeverPlays) {
    Mixer mixer(AudioClip::kSampleRate);
    mixer.Add(Mixer::Start(nullptr, true, 1.f));
    mixer.Add(Mixer::Start(Clip({}), true, 1.f));
    EXPECT_EQ(mixer.playingCount(), 0u);
    EXPECT_EQ(Mixed(mixer, 16), std::vector<float>(16, 0.f));
}

}  // namespace
