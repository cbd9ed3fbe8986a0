#include <gtest/gtest.h>

#include "gameplay/GoalArea.h"
#include "gameplay/ShotBall.h"
#include "platform/engine/SceneObject.h"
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

// The hardest throw of every level bounces back off the stands (or the fence) instead of flying
// on through them and out of the court.
TEST(LevelGeometry, ALateThrowStaysInsideTheCourt) {
    GamePlayWorld probe;
    const int levels = static_cast<int>(probe.content().levels().levels.size());
    for (int level = 0; level < levels; ++level) {
        GamePlayWorld game;
        game.Start(level);
        game.WaitForBall();
        game.ThrowAt(14.5f);
        game.world().Step(6.0);
        const auto balls = game.world().engine().scenes().FindObjectsOfType<ShotBall>();
        ASSERT_FALSE(balls.empty()) << "level " << level;
        for (const ShotBall* ball : balls) {
            const glm::vec3 p = ball->transform().position();
            EXPECT_LT(std::abs(p.x), 9.5f) << "level " << level;
            EXPECT_LT(p.z, 4.7f) << "level " << level;
            EXPECT_GT(p.y, 0.f) << "level " << level;
        }
    }
}

}  // namespace
