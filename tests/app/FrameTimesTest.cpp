/*
 * Feeds frame durations in seconds to the counter and checks its totals, its longest frame and its
 * dropped frames, then the one-line summary built from them. The first frame adds to the total but
 * not to the other two.
 */
#include "app/FrameTimes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<double> frames;
    double longest;
    // Counted from 1 with the first frame included; 0 means no frame qualified.
    int longestFrame;
    int dropped;
};

class FrameTimesTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameTimesTest, LongestAndDroppedLeaveOutTheFirstFrame) {
    const Case& c = GetParam();
    FrameTimes times;
    for (double t : c.frames) times.Add(t);
    EXPECT_EQ(times.frames(), int(c.frames.size()));
    EXPECT_DOUBLE_EQ(times.longest(), c.longest);
    EXPECT_EQ(times.longestFrame(), c.longestFrame);
    EXPECT_EQ(times.dropped(), c.dropped);
}

// In SwitchFrameCounted, 0.05 is skipped as the first frame, 0.08 and 0.034 count as dropped, and
// 0.0333 does not.
const Case kCases[] = {
    {"Nothing", {}, 0.0, 0, 0},
    {"OnlyTheFirst", {0.2}, 0.0, 0, 0},
    {"SlowFirstIsNotCounted", {0.13, 0.0167, 0.02, 0.0167}, 0.02, 3, 0},
    {"SwitchFrameCounted", {0.05, 0.0167, 0.08, 0.0167, 0.034, 0.0333}, 0.08, 3, 2},
    {"FirstOfEqualLongestWins", {0.0, 0.025, 0.025}, 0.025, 2, 0},
};
INSTANTIATE_TEST_SUITE_P(Runs, FrameTimesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameTimesSummaryTest, SaysTheLongestInMilliseconds) {
    FrameTimes times;
    for (double t : {0.1, 0.0167, 0.0412, 0.0167}) times.Add(t);
    EXPECT_EQ(times.Summary(),
              "Frame times: 4 frames, longest after the first 41.2 ms (frame 3), 1 over 33 ms");
}

}  // namespace
