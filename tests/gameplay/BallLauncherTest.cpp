/*
 * Exercises the ball launcher in a small scene: how a meter value is graded, what speed and label
 * a throw gets, and when the next ball is ready. The fixture builds and wires the scene, then runs
 * one frame so that a ball is waiting. Press sends a pointer press and release through the input
 * queue, and the tests read the result from the ball's body, the labels, the animator and the
 * counter. After a throw, the next ball comes either from the timed reload, which needs a chance
 * counter, or from a direct InstantiateBall call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/BallLauncher.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/ShotBall.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Slider.h"
#include "support/TestWorld.h"

namespace {

// A launcher on its own, with a meter, the three labels, a character, a shoot point pitched 30°
// up and turned 90° (throws go along +x), and optionally a chance counter with `balls` balls.
struct LauncherFixture {
    TestWorld world;
    BallLauncher* launcher = nullptr;
    Slider* meter = nullptr;
    // Stays null when the fixture is built without balls, so only tests that pass a count may read
    // it.
    ChanceCounter* counter = nullptr;
    SceneObject *early = nullptr, *perfect = nullptr, *late = nullptr;
    Animator* animator = nullptr;

    explicit LauncherFixture(int balls = 0) {
        world.engine().AddService(std::make_unique<PhysicsWorld>());
        world.Load([&](Scene& s) {
            SceneObject& meterObject = s.CreateObject("Meter");
            meter = &meterObject.AddComponent<Slider>();
            meter->SetRange(0.f, 15.f);
            early = &s.CreateObject("Early");
            perfect = &s.CreateObject("Perfect");
            late = &s.CreateObject("Late");
            SceneObject& character = s.CreateObject("Player");
            animator = &character.AddComponent<Animator>();
            SceneObject& point = s.CreateObject("ShootPoint");
            point.transform().localPosition = {0.f, 1.f, 0.f};
            // The negative pitch raises the forward axis and the yaw swings it from z to x, giving
            // about (0.866, 0.5, 0). The throw test computes the same vector by hand, so the two
            // must change together.
            point.transform().SetLocalEulerAngles({-30.f, 90.f, 0.f});
            SceneObject& object = s.CreateObject("Launcher");
            object.transform().localPosition = {0.f, 2.f, 0.f};
            launcher = &object.AddComponent<BallLauncher>();
            // A factory rather than a finished object, so each call builds a separate ball. It
            // adds no ShotBall, the component BallCount looks for, so a ball is counted only once
            // that has been attached elsewhere.
            launcher->BallPrefeb = [](Scene& scene) -> SceneObject& {
                SceneObject& ball = scene.CreateObject("Ball");
                ball.tag = "Ball";
                ball.AddComponent<Rigidbody>();
                ball.AddComponent<SphereCollider>().radius = 0.12f;
                return ball;
            };
            launcher->ballshootPoint = point;
            launcher->Slider = meterObject;
            launcher->player = character;
            launcher->playerMesh = {Ref<SceneObject>(character)};
            launcher->early = early;
            launcher->perfect = perfect;
            launcher->late = late;
            if (balls > 0) {
                SceneObject& level = s.CreateObject("Level");
                counter = &level.AddComponent<ChanceCounter>();
                counter->fixedNum = counter->Chance = balls;
                for (int i = 0; i < balls; ++i) {
                    SceneObject& icon = s.CreateObject("Icon" + std::to_string(i));
                    // The mark must be the icon's first child, since the reload test reads it as
                    // GetChild(0).
                    icon.CreateChild("Mark");
                    counter->Ballpng.emplace_back(icon);
                }
            }
        });
        world.Frame();
    }

    // Presses the screen for one frame with the meter held at `value`; returns the thrown ball.
    SceneObject* Press(float value) {
        // Taken before the press, because a later reload puts a new ball in this reference and the
        // caller wants the one being thrown.
        SceneObject* ball = launcher->instance.Get();
        meter->SetValue(value);
        world.engine().input().QueuePointerDown({270.f, 480.f});
        world.Frame();
        world.engine().input().QueuePointerUp({270.f, 480.f});
        world.Frame();
        return ball;
    }
    [[nodiscard]] int BallCount() {
        return static_cast<int>(world.engine().scenes().FindObjectsOfType<ShotBall>(true).size());
    }
};

TEST(BallLauncherGrade, BandsAreStrictAndTestedInOrder) {
    using G = BallLauncher::Grade;
    // The bands are 0 to 5, 5 to 8 and 8 to 15 with every edge left out, so each edge is tried
    // with a value close by: 4.99 is Early, 5 is None, 5.01 is Perfect.
    const std::pair<float, G> table[] = {{-1.f, G::None},     {0.f, G::None},  {0.01f, G::Early},
                                         {4.99f, G::Early},   {5.f, G::None},  {5.01f, G::Perfect},
                                         {7.99f, G::Perfect}, {8.f, G::None},  {8.01f, G::Late},
                                         {14.99f, G::Late},   {15.f, G::None}, {20.f, G::None}};
    for (auto [value, grade] : table) EXPECT_EQ(BallLauncher::GradeOf(value), grade) << value;
}

// Each throw leaves from the launcher along the shoot point's forward at its grade's speed and
// shows its label; a value on a band edge shows none and keeps the last graded speed (0 on the
// first throw, so that ball only falls).
TEST(BallLauncherThrow, SpeedAndLabelFollowTheMeter) {
    // The order matters because one launcher makes all the throws. The speed 8 at meter value 8 is
    // carried over from the Early throw before it, and 15 likewise keeps the 13 of the Late throw.
    struct Step {
        float value;
        float speed;
        int label;  // 0 none, 1 early, 2 perfect, 3 late
    } steps[] = {{5.f, 0.f, 0},   {4.9f, 8.f, 1},   {8.f, 8.f, 0},
                 {7.9f, 11.f, 2}, {14.9f, 13.f, 3}, {15.f, 13.f, 0}};
    LauncherFixture f;
    const glm::vec3 forward =
        glm::normalize(glm::vec3(std::cos(glm::radians(30.f)), std::sin(glm::radians(30.f)), 0.f));
    for (const Step& s : steps) {
        SceneObject* ball = f.Press(s.value);
        ASSERT_NE(ball, nullptr);
        auto* body = ball->GetComponent<Rigidbody>();
        // One physics step has passed since the throw: gravity took 9.81/60 off the rise.
        const glm::vec3 expected = forward * s.speed + glm::vec3(0.f, -9.81f / 60.f, 0.f);
        // For the Perfect throw at speed 11 the expected velocity is about (9.53, 5.5 - 0.16, 0).
        // The length of the difference covers all three axes at once.
        EXPECT_NEAR(glm::length(body->velocity() - expected), 0.f, 0.02f) << s.value;
        EXPECT_NEAR(ball->transform().position().z, 0.f, 1e-3) << "thrown in the shoot point's direction";
        EXPECT_EQ(f.early->activeSelf(), s.label == 1) << s.value;
        EXPECT_EQ(f.perfect->activeSelf(), s.label == 2) << s.value;
        EXPECT_EQ(f.late->activeSelf(), s.label == 3) << s.value;
        EXPECT_TRUE(f.animator->GetBool("shoot"));
        EXPECT_FALSE(f.meter->gameObject().activeSelf());
        // Without a chance counter nothing follows a throw; the test readies the next ball.
        f.launcher->InstantiateBall();
        // Readying a ball also resets what the throw changed: the shoot flag and all labels are
        // off before the next step.
        EXPECT_FALSE(f.animator->GetBool("shoot"));
        EXPECT_FALSE(f.early->activeSelf() || f.perfect->activeSelf() || f.late->activeSelf());
    }
}

TEST(BallLauncherThrow, ASecondPressWithinTheReloadIsIgnored) {
    LauncherFixture f(5);
    ASSERT_TRUE(f.launcher->spawnBall);
    f.Press(6.f);
    EXPECT_FALSE(f.launcher->spawnBall);
    // This press falls inside the reload, so it must neither use up a chance nor add a ball: the
    // counter goes from 5 to 4 once.
    f.Press(6.f);
    EXPECT_EQ(f.counter->Chance, 4);
    EXPECT_EQ(f.BallCount(), 1);
    f.world.Step(1.0);
    EXPECT_TRUE(f.launcher->spawnBall);
    EXPECT_TRUE(f.meter->gameObject().activeSelf());
    // The thrown ball is still in the scene beside the newly readied one.
    EXPECT_EQ(f.BallCount(), 2);
    // Icons are used up from the end: with 4 chances left, the mark at index 4 is off and the one
    // at index 3 is still on.
    EXPECT_FALSE(f.counter->Ballpng[4]->GetChild(0)->activeSelf());
    EXPECT_TRUE(f.counter->Ballpng[3]->GetChild(0)->activeSelf());
}

TEST(BallLauncherThrow, TheLastBallEndsTheRoundWithoutAReload) {
    LauncherFixture f(1);
    f.Press(6.f);
    EXPECT_EQ(f.counter->Chance, 0);
    // Twice the second that is enough for a reload in the test above, so a ball that was merely
    // late would show up here.
    f.world.Step(2.0);
    EXPECT_FALSE(f.launcher->spawnBall);
    EXPECT_EQ(f.BallCount(), 1);
}

TEST(BallLauncherThrow, TheReloadCountsGameTime) {
    LauncherFixture f(3);
    f.Press(6.f);
    f.world.engine().time().timeScale = 0.f;
    // At time scale 0 these three seconds add nothing to the reload, yet the wait is not lost: one
    // second at normal scale then completes it.
    f.world.Step(3.0);
    EXPECT_FALSE(f.launcher->spawnBall) << "no reload while paused";
    f.world.engine().time().timeScale = 1.f;
    f.world.Step(1.0);
    EXPECT_TRUE(f.launcher->spawnBall);
}

}  // namespace
