/*
 * Drops real balls through the goal trigger and checks what a goal sets off: the score, the star
 * burst, the cash label and the end of the level. A test picks the target through GoalFixture,
 * releases balls with Drop and steps the world until they have fallen through. The physics, the
 * goal area and the HUD then work together unaided, and the results are read from the score, the
 * labels and the world's log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameConfiguration.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GoalArea.h"
#include "gameplay/RoundFixture.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/ShotBall.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// The round fixture with real physics: the goal area sits on a trigger at the origin, with its
// star burst and a cash label.
struct GoalFixture : RoundFixture {
    ParticleSystem* stars = nullptr;
    Text* cash = nullptr;

    explicit GoalFixture(int target) : RoundFixture(5, target, 1) {
        // The base constructor has already loaded the round and run its first frames, so physics
        // joins a finished scene and has to be there before the collider and the balls are added.
        world.engine().AddService(std::make_unique<PhysicsWorld>());
        SceneObject& goalObject = goal->gameObject();
        auto& box = goalObject.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {0.3f, 0.06f, 0.3f};
        stars = &goalObject.CreateChild("Stars").AddComponent<ParticleSystem>();
        goal->psStar = stars;
        SceneObject& label = world.scene().CreateObject("Cash");
        cash = &label.AddComponent<Text>();
        label.AddComponent<ScoreManager>();
        // One frame lets the added components start before a test changes the label or drops a
        // ball.
        world.Frame();
    }

    // A ball falling onto the trigger from just above it.
    SceneObject& Drop(bool marked, const std::string& tag, float x = 0.f) {
        SceneObject& ball = world.scene().CreateObject("Ball");
        ball.tag = tag;
        // The ball's lowest point starts at 0.4 - 0.12 = 0.28 and the trigger's top is at 0.06 / 2
        // = 0.03, so it begins clear of the trigger and enters it by falling.
        ball.transform().localPosition = {x, 0.4f, 0.f};
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<SphereCollider>().radius = 0.12f;
        if (marked) ball.AddComponent<ShotBall>();
        return ball;
    }
};

// The mark and the tag decide different things. A ball without the ShotBall mark gets nothing,
// while a marked ball with another tag still sets off the stars but adds no score.
TEST(GoalArea, CountsEachMarkedBallOnceAndNothingElse) {
    struct Case {
        bool marked;
        const char* tag;
        int score;
        bool cheers;
    } cases[] = {{true, "Ball", 1, true}, {false, "Ball", 0, false}, {true, "Untagged", 0, true}};
    for (const Case& c : cases) {
        GoalFixture f(3);
        SceneObject& ball = f.Drop(c.marked, c.tag);
        f.world.Step(1.5);
        EXPECT_EQ(f.goal->score(), c.score) << c.tag << c.marked;
        EXPECT_EQ(f.stars->playCount(), c.cheers ? 1 : 0) << c.tag << c.marked;
        // Only a counted ball loses its collision shape, so it can never count again.
        EXPECT_EQ(ball.GetComponent<SphereCollider>()->enabled(), c.score == 0) << c.tag << c.marked;
    }
}

TEST(GoalArea, TheGoalThatReachesTheTargetSignalsCompletionOnce) {
    GoalFixture f(3);
    // Two balls side by side enter in the same step; the third reaches the target.
    f.Drop(true, "Ball", -0.13f);
    // The centres are 0.26 apart and the two radii add up to 0.24, so the balls do not touch, yet
    // both reach into the trigger, which extends 0.15 to either side.
    f.Drop(true, "Ball", 0.13f);
    f.world.Step(1.0);
    EXPECT_EQ(f.goal->score(), 2);
    EXPECT_EQ(f.world.log().Count("Level Complete Called"), 0u);
    f.Drop(true, "Ball");
    f.world.Step(1.0);
    // A fourth ball goes past the target of 3: the score still rises to 4, but the completion must
    // not be signalled again.
    f.Drop(true, "Ball");
    f.world.Step(1.0);
    EXPECT_EQ(f.goal->score(), 4);
    EXPECT_EQ(f.world.log().Count("Level Complete Called"), 1u);
    EXPECT_TRUE(f.Logged("Outdoor_Level_Complete0"));
}

TEST(GoalArea, AGoalRefreshesTheCashLabelFromTheSavedBalance) {
    GoalFixture f(5);
    GameConfiguration::SetIntegerGameKeyValue("Cash", 340);
    f.cash->text = "stale";
    f.Drop(true, "Ball");
    f.world.Step(1.0);
    EXPECT_EQ(f.cash->text, "340");
}

TEST(GoalArea, WithoutAHudTheGoalStillCounts) {
    // With a target of 1 this single goal would complete the level, so the empty log shows that
    // completion goes through the HUD destroyed here.
    GoalFixture f(1);
    Destroy(f.ui->gameObject());
    f.world.Frame();
    f.Drop(true, "Ball");
    f.world.Step(1.0);
    EXPECT_EQ(f.goal->score(), 1);
    EXPECT_EQ(f.world.log().Count("Level Complete Called"), 0u);
}

}  // namespace
