/*
 * Checks the wheel's spin loop for its length, to within a millisecond, and for zero samples at
 * both ends.
 */
#include <gtest/gtest.h>

#include "scenes/sound/WheelSounds.h"

namespace {

TEST(WheelSounds, TheSpinLoopIsAWholeNumberOfClicksAndStartsAndEndsSilent) {
    const auto loop = WheelSounds::SpinLoop();
    ASSERT_FALSE(loop->samples.empty());
    EXPECT_NEAR(loop->length(), 0.6, 1e-3);
    EXPECT_EQ(loop->samples.front(), 0);
    EXPECT_EQ(loop->samples.back(), 0);
}

}  // namespace
