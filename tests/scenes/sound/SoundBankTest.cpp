/*
 * Compares the shared bank, requested in the background first, with one synthesized directly.
 */
#include <gtest/gtest.h>

#include "scenes/sound/SoundBank.h"

namespace {

TEST(SoundBank, SharedBankMadeOnAWorkerHoldsTheSamplesOfAFreshSynthesis) {
    SoundBank::PrepareInBackground();
    SoundBank::PrepareInBackground();  // a second call starts nothing more
    const SoundBank fresh = SoundBank::Synthesize();
    const auto shared = SoundBank::Shared().all();
    const auto made = fresh.all();
    // Clips are paired by index, so both all() calls must list them in the same order.
    for (size_t i = 0; i < shared.size(); ++i) {
        SCOPED_TRACE(made[i]->name);
        EXPECT_EQ(shared[i]->name, made[i]->name);
        EXPECT_EQ(shared[i]->length(), made[i]->length());
        EXPECT_EQ(shared[i]->Samples(), made[i]->samples);
    }
}

}  // namespace
