#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>

#include "scenes/sound/SoundBank.h"

namespace {

constexpr double kFullScale = 32767.0;

struct ClipCase {
    const char* name;
    std::shared_ptr<const AudioClip> SoundBank::*clip;
    double minSeconds, maxSeconds;
    bool loops;
};

const ClipCase kClips[] = {
    {"click", &SoundBank::click, 0.01, 0.1, false},
    {"throw", &SoundBank::ballThrow, 0.2, 1.0, false},
    {"cheer", &SoundBank::cheer, 1.0, 4.0, false},
    {"win", &SoundBank::win, 0.8, 3.0, false},
    {"loss", &SoundBank::loss, 0.8, 3.0, false},
    {"zip", &SoundBank::zip, 0.2, 1.5, false},
    {"menu music", &SoundBank::menuMusic, 4.0, 12.0, true},
    {"game music", &SoundBank::gameMusic, 4.0, 12.0, true},
    {"panel music", &SoundBank::panelMusic, 4.0, 16.0, true},
};

int Peak(std::span<const int16_t> s, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

// Power of one frequency over a stretch of a clip (Goertzel), to tell which notes sound.
double Power(const AudioClip& c, double freq, double fromSeconds, double toSeconds) {
    const size_t from = static_cast<size_t>(fromSeconds * AudioClip::kSampleRate);
    const size_t to = std::min(c.Samples().size(), static_cast<size_t>(toSeconds * AudioClip::kSampleRate));
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * freq / AudioClip::kSampleRate);
    double s1 = 0.0, s2 = 0.0;
    for (size_t i = from; i < to; ++i) {
        const double s0 = c.Samples()[i] / kFullScale + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

TEST(ClipSynth, EveryClipIsAudibleUnclippedAndStartsAndEndsInSilence) {
    const SoundBank& bank = SoundBank::Shared();
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        const AudioClip& clip = *(bank.*c.clip);
        ASSERT_FALSE(clip.Samples().empty());
        EXPECT_FALSE(clip.name.empty());
        EXPECT_GE(clip.length(), c.minSeconds);
        EXPECT_LE(clip.length(), c.maxSeconds);

        const std::span<const int16_t> s(clip.Samples());
        const int peak = Peak(s, 0, s.size());
        // Normalized below full scale: loud enough to be heard, never touching the rails.
        EXPECT_LE(peak, 0.95 * kFullScale);
        EXPECT_GE(peak, 0.3 * kFullScale);
        EXPECT_EQ(
            std::count_if(s.begin(), s.end(), [](int16_t v) { return v == INT16_MAX || v == INT16_MIN; }), 0);
        double energy = 0.0;
        for (int16_t v : s) energy += static_cast<double>(v) * v;
        EXPECT_GE(std::sqrt(energy / s.size()), 0.02 * kFullScale) << "more than a lone spike";

        // A clip that starts or stops on a non-zero sample pops.
        EXPECT_LE(std::abs(s.front()), 0.01 * kFullScale);
        EXPECT_LE(std::abs(s.back()), 0.01 * kFullScale);
    }
}

TEST(ClipSynth, MusicLoopsJoinWithoutAClick) {
    const SoundBank& bank = SoundBank::Shared();
    for (const ClipCase& c : kClips) {
        if (!c.loops) continue;
        SCOPED_TRACE(c.name);
        const std::span<const int16_t> s((bank.*c.clip)->Samples());
        EXPECT_LE(std::abs(s.back() - s.front()), 0.01 * kFullScale) << "the step across the loop point";
        // Every note has died away before the loop point: nothing is cut off when it wraps.
        const size_t tail = AudioClip::kSampleRate / 100;
        EXPECT_LE(Peak(s, s.size() - tail, s.size()), 0.02 * kFullScale);
    }
    EXPECT_NE(bank.menuMusic->Samples(), bank.gameMusic->Samples());
    // The loop under the end panels stays in the background: well under either music.
    const auto rms = [](const AudioClip& c) {
        double e = 0.0;
        for (int16_t v : c.Samples()) e += static_cast<double>(v) * v;
        return std::sqrt(e / static_cast<double>(c.Samples().size()));
    };
    EXPECT_LT(rms(*bank.panelMusic), 0.6 * std::min(rms(*bank.menuMusic), rms(*bank.gameMusic)));
}

TEST(ClipSynth, StingersAreMajorForAWinAndMinorForALoss) {
    const SoundBank& bank = SoundBank::Shared();
    // The closing chords: a win holds E over C, a loss E flat over C.
    EXPECT_GT(Power(*bank.win, Note(76), 0.5, 1.5), 10 * Power(*bank.win, Note(75), 0.5, 1.5));
    EXPECT_GT(Power(*bank.loss, Note(51), 0.9, 1.8), 10 * Power(*bank.loss, Note(52), 0.9, 1.8));
    // The loss falls through G, E flat and C, one note after the other.
    const int falling[] = {67, 63, 60};
    for (int step = 0; step < 3; ++step) {
        const double from = 0.3 * step + 0.05, to = from + 0.2;
        for (int other : falling) {
            if (other == falling[step]) continue;
            EXPECT_GT(Power(*bank.loss, Note(falling[step]), from, to),
                      10 * Power(*bank.loss, Note(other), from, to))
                << "step " << step << " against note " << other;
        }
    }
}

TEST(ClipSynth, SynthesisIsDeterministicAndTheSharedBankIsMadeOnce) {
    const SoundBank a = SoundBank::Synthesize();
    const SoundBank b = SoundBank::Synthesize();
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((a.*c.clip)->samples, (b.*c.clip)->samples);
        EXPECT_EQ((a.*c.clip)->samples, (SoundBank::Shared().*c.clip)->Samples());
    }
    EXPECT_EQ(&SoundBank::Shared(), &SoundBank::Shared());
}

}  // namespace
