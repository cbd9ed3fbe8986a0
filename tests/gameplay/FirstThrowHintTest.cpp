#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/SavedKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "scenes/GamePlayHud.h"
#include "support/GamePlayWorld.h"

namespace {

constexpr float kEarly = 2.5f, kPerfect = 6.5f, kLate = 11.5f;
constexpr const char* kHint = "GamePlayCanvas/Meter/Hint";

SceneObject& Object(GamePlayWorld& g, const std::string& path) {
    SceneObject* o = g.engine().scenes().Find(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
}

bool HintShown(GamePlayWorld& g) {
    return Object(g, kHint).activeInHierarchy();
}

// A new player's rounds: the hint shows under the meter while a ball waits, hides with it at
// each press, comes back with the next ball after a throw that is not perfect, round after
// round, and goes at the first perfect throw, which is saved at once: the rest of the round
// and every later round (a later session, from the save) go without it.
TEST(FirstThrowHint, ShowsWithTheMeterUntilTheFirstPerfectThrowAndNeverAfter) {
    {
        GamePlayWorld g;
        g.Start(0);
        g.WaitForBall();
        ASSERT_TRUE(HintShown(g));
        EXPECT_EQ(Object(g, kHint).GetComponent<Text>()->text, "Tap when the needle is in the green");
        for (float miss : {kEarly, kLate}) {
            g.ThrowAt(miss);
            EXPECT_FALSE(HintShown(g)) << "hidden with the meter at the press";
            g.WaitForBall();
            EXPECT_TRUE(HintShown(g)) << "a throw that is not perfect keeps the hint";
        }
        EXPECT_EQ(Prefs::GetInt(SavedKeys::kThrowHintSeen), 0);

        g.ThrowAt(kPerfect);
        EXPECT_EQ(Prefs::GetInt(SavedKeys::kThrowHintSeen), 1);
        for (int ball = 0; ball < 2; ++ball) {
            g.WaitForBall();
            EXPECT_FALSE(HintShown(g)) << "ball " << ball << " after the perfect throw";
            g.ThrowAt(kEarly);
        }
    }

    GamePlayWorld later;
    Prefs::SetInt(SavedKeys::kThrowHintSeen, 1);
    later.Start(3);
    later.WaitForBall();
    EXPECT_FALSE(HintShown(later)) << "a later session";
}

// The hint takes no room from the round: it lies wholly between the meter (its needle too) and
// the balls left, out of the play area where the ball waits and flies, on the screen.
TEST(FirstThrowHint, LiesBetweenTheMeterAndTheBallsLeftClearOfThePlayArea) {
    GamePlayWorld g;
    g.Start(0);
    g.WaitForBall();
    ASSERT_TRUE(HintShown(g));
    const UiRect hint = UiTree::FrameOf(Object(g, kHint)).screenRect();
    const UiRect needle = UiTree::FrameOf(Object(g, "GamePlayCanvas/Meter/HandleArea/Handle")).screenRect();
    const UiRect meter = UiTree::FrameOf(Object(g, "GamePlayCanvas/Meter")).screenRect();
    const UiRect ball = UiTree::FrameOf(Object(g, "GamePlayCanvas/Balls/Ball0")).screenRect();
    EXPECT_GE(hint.y, GamePlayHud::kPlayArea.yMax());
    EXPECT_GE(hint.y, meter.yMax());
    EXPECT_GE(hint.y, needle.yMax());
    EXPECT_LE(hint.yMax(), ball.y) << "over the balls left";
    EXPECT_GE(hint.x, 0.f);
    EXPECT_LE(hint.xMax(), 540.f);
}

}  // namespace
