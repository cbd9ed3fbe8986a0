/*
 * Puts five clips through the same checks, each table row pairing a clip of the shared set with
 * the function that makes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "scenes/sound/ImpactSynth.h"

namespace {

// Each of the ball's sounds is short, audible and unclipped, starts and ends at silence, and is
// made the same every time.
TEST(ImpactSynth, EveryClipIsShortAudibleUnclippedSilentAtItsEndsAndTheSameEachTime) {
    const ImpactSynth::Set& set = ImpactSynth::Shared();
    const struct {
        const char* name;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<const AudioClip> (*make)();
    } cases[] = {
        {"swish", set.swish, &ImpactSynth::Swish},     {"rim", set.rim, &ImpactSynth::RimClang},
        {"board", set.board, &ImpactSynth::BoardThud}, {"floor", set.floor, &ImpactSynth::FloorBounce},
        {"coin", set.coin, &ImpactSynth::CoinTick},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.clip);
        EXPECT_GT(c.clip->length(), 0.05);
        EXPECT_LT(c.clip->length(), 1.0);
        int peak = 0;
        // A sample of -32768 becomes 32768 as an int, so clipping at either rail breaks the upper
        // limit below.
        for (int16_t s : c.clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Integer division puts this floor at 6553.
        EXPECT_GT(peak, 32767 / 5);
        EXPECT_LT(peak, 32767);
        EXPECT_EQ(c.clip->samples.front(), 0);
        EXPECT_EQ(c.clip->samples.back(), 0);
        // Compares the whole sample vector of a newly made clip with the shared one, so one
        // differing sample fails.
        EXPECT_EQ(c.make()->samples, c.clip->samples);
    }
}

}  // namespace
