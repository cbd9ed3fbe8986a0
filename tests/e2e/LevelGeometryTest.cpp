#include <gtest/gtest.h>

#include "gameplay/GoalArea.h"
#include "support/GamePlayWorld.h"

namespace {

// From every level's shoot point a perfect throw drops through the ring; an early throw falls
// short and a late one flies long. Each case plays one throw on the real court.
TEST(LevelGeometry, PerfectThrowsScoreAndEarlyOrLateOnesMiss) {
    struct Band {
        const char* name;
        float meterValue;
        bool scores;
    } bands[] = {{"early", 2.5f, false}, {"perfect", 6.5f, true}, {"late", 11.5f, false}};
    GamePlayWorld probe;
    const int levels = static_cast<int>(probe.content().levels().levels.size());
    ASSERT_GE(levels, 6);
    for (int level = 0; level < levels; ++level) {
        for (const Band& band : bands) {
            GamePlayWorld game;
            game.Start(level);
            game.WaitForBall();
            game.ThrowAt(band.meterValue);
            game.world().Step(4.0);
            ASSERT_TRUE(GoalArea::instance);
            EXPECT_EQ(GoalArea::instance->score(), band.scores ? 1 : 0)
                << "level " << level << ", " << band.name;
        }
    }
}

}  // namespace
