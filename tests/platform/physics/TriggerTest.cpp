/*
 * Pins down when a trigger collider reports OnTriggerEnter and to whom. An EntryLog component
 * appends one string per callback to a vector owned by the test, and the tests compare that vector
 * after moving, dropping or switching objects. TriggerScene builds the usual cube and ball, and
 * its MoveBallTo places the ball and runs a frame, so overlaps are judged at the positions the
 * test chose. The vector has to be declared before the fixture, because the components keep a
 * reference to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/physics/PhysicsFixture.h"

namespace {

// Notes every OnTriggerEnter as "<own object>:<other object>/<other's tag>".
class EntryLog : public Behaviour {
public:
    explicit EntryLog(std::vector<std::string>& log) : _log(log) {}
    void OnTriggerEnter(Collider& other) override {
        _log.push_back(gameObject().name + ":" + other.gameObject().name + "/" + other.tag());
        if (switchOffEntering) other.SetEnabled(false);
    }
    bool switchOffEntering = false;

private:
    std::vector<std::string>& _log;
};

using Log = std::vector<std::string>;

// A 1 m trigger cube at the origin with an EntryLog, and a gravity-free ball that the test
// moves through it by hand.
struct TriggerScene {
    Log log;  // outlives the world
    PhysicsFixture f;
    SceneObject* goal = nullptr;
    SceneObject* ball = nullptr;

    // With logOnBall both objects write to the same vector, so the order of its strings is the
    // order of the callbacks.
    explicit TriggerScene(bool logOnBall = false) {
        f.world.Load([&](Scene& s) {
            goal = &s.CreateObject("Goal");
            goal->AddComponent<BoxCollider>().isTrigger = true;
            goal->AddComponent<EntryLog>(log);
            ball = &PhysicsFixture::Ball(s, {0.f, 5.f, 0.f});
            ball->GetComponent<Rigidbody>()->useGravity = false;
            if (logOnBall) ball->AddComponent<EntryLog>(log);
        });
    }
    void MoveBallTo(float y) { MoveBallTo({0.f, y, 0.f}); }
    // One frame runs per call, so calling it twice with the same point tests a ball that stays
    // where it is.
    void MoveBallTo(const glm::vec3& p) {
        ball->transform().localPosition = p;
        f.world.Frame();
    }
};

TEST(Trigger, EntersOncePerEntryAndAgainAfterLeaving) {
    TriggerScene t;
    const float r = PhysicsFixture::kBallRadius;
    // The cube reaches 0.5 from its centre, so `touching` overlaps its top face by 0.01. For
    // nearMiss the closest point of the cube is the edge at y 0.5, z 0.5: each axis is 0.75 r
    // away, less than r, but the distance is about 1.06 r.
    const glm::vec3 outside{0.f, 3.f, 0.f}, inside{0.f, 0.f, 0.f}, touching{0.f, 0.5f + r - 0.01f, 0.f};
    // Off the cube's edge: the bounding boxes overlap, the shapes do not.
    const glm::vec3 nearMiss{0.f, 0.5f + 0.75f * r, 0.5f + 0.75f * r};
    struct Move {
        glm::vec3 to;
        size_t entries;  // total so far
    };
    // The total rises only on a change from apart to overlapping: going deeper, staying and
    // leaving add nothing, and the second entry makes it 2.
    const Move moves[] = {{outside, 0}, {nearMiss, 0}, {touching, 1}, {inside, 1}, {inside, 1},
                          {outside, 1}, {inside, 2},   {inside, 2},   {outside, 2}};
    for (const Move& m : moves) {
        t.MoveBallTo(m.to);
        ASSERT_EQ(t.log.size(), m.entries) << "after moving to y = " << m.to.y << ", z = " << m.to.z;
    }
    EXPECT_EQ(t.log.front(), "Goal:Ball/Ball") << "the entering collider and its tag";
}

TEST(Trigger, EnteringObjectHearsOfTheTriggerToo) {
    TriggerScene t(/*logOnBall=*/true);
    t.MoveBallTo(0.f);
    // The trigger's own object is told first, then the ball. "Untagged" is what the goal reports,
    // since no tag was set on it.
    EXPECT_EQ(t.log, (Log{"Goal:Ball/Ball", "Ball:Goal/Untagged"}));
}

TEST(Trigger, BallFallingThroughAGoalIsCountedOnceEvenWhenSwitchedOffOnEntry) {
    // As a goal does: switching the entering ball's collider off takes it out of play.
    Log log;
    PhysicsFixture f;
    SceneObject* ball = nullptr;
    f.world.Load([&](Scene& s) {
        PhysicsFixture::Floor(s, -1.f);
        SceneObject& goal = s.CreateObject("Goal");
        goal.AddComponent<BoxCollider>().isTrigger = true;
        // The collider is switched off inside the callback, while the entry is being reported, and
        // that must not produce a second entry.
        goal.AddComponent<EntryLog>(log).switchOffEntering = true;
        ball = &PhysicsFixture::Ball(s, {0.f, 2.f, 0.f});
    });
    f.world.Step(1.5);
    EXPECT_EQ(log, (Log{"Goal:Ball/Ball"}));
    // A ball that still collided would have been stopped by the floor placed at y -1.
    EXPECT_LT(ball->transform().position().y, -2.f) << "no collider: falls through the floor";
}

TEST(Trigger, ReportsNothingForTriggersDisabledCollidersStaticCollidersOrDisabledBehaviours) {
    enum class Variant { OtherIsTrigger, OtherDisabled, OtherStatic, ReceiverDisabled, TriggerDisabled };
    const Variant variants[] = {Variant::OtherIsTrigger, Variant::OtherDisabled, Variant::OtherStatic,
                                Variant::ReceiverDisabled, Variant::TriggerDisabled};
    for (Variant v : variants) {
        // The trace prints the position in the enum, from 0 for OtherIsTrigger to 4 for
        // TriggerDisabled.
        SCOPED_TRACE(static_cast<int>(v));
        TriggerScene t;
        auto* sphere = t.ball->GetComponent<SphereCollider>();
        switch (v) {
            case Variant::OtherIsTrigger:
                sphere->isTrigger = true;
                break;
            case Variant::OtherDisabled:
                sphere->SetEnabled(false);
                break;
            case Variant::OtherStatic:
                // Without an enabled Rigidbody the sphere counts as a static collider, although it
                // is still enabled itself.
                t.ball->GetComponent<Rigidbody>()->SetEnabled(false);
                break;
            case Variant::ReceiverDisabled:
                t.goal->GetComponent<EntryLog>()->SetEnabled(false);
                break;
            case Variant::TriggerDisabled:
                t.goal->GetComponent<BoxCollider>()->SetEnabled(false);
                break;
        }
        // Both positions lie inside the cube, so an entry reported one frame late would be caught
        // as well.
        t.MoveBallTo(0.f);
        t.MoveBallTo(0.1f);
        EXPECT_TRUE(t.log.empty());
    }
}

TEST(Trigger, ColliderEnabledWhileInsideEnters) {
    TriggerScene t;
    auto* sphere = t.ball->GetComponent<SphereCollider>();
    sphere->SetEnabled(false);
    t.MoveBallTo(0.f);
    ASSERT_TRUE(t.log.empty());
    // Only the enabled state changes here; the ball already sits at the centre of the cube.
    sphere->SetEnabled(true);
    t.f.world.Frame();
    EXPECT_EQ(t.log.size(), 1u);
    sphere->SetEnabled(false);  // leaves without moving, comes back: a new entry
    t.f.world.Frame();
    sphere->SetEnabled(true);
    t.f.world.Frame();
    EXPECT_EQ(t.log.size(), 2u);
}

TEST(Trigger, TwoBallsEnteringInOneStepAreBothReportedInCreationOrder) {
    Log log;
    PhysicsFixture f;
    f.world.Load([&](Scene& s) {
        SceneObject& goal = s.CreateObject("Goal");
        goal.AddComponent<BoxCollider>().isTrigger = true;
        goal.AddComponent<EntryLog>(log);
        // Equal heights bring both balls to the cube in the same step. The first one created has
        // the larger x, so an order sorted by ascending x would fail.
        PhysicsFixture::Ball(s, {0.3f, 0.8f, 0.f}, 0.f, "First");
        PhysicsFixture::Ball(s, {-0.3f, 0.8f, 0.f}, 0.f, "Second");
    });
    f.world.Step(0.5);
    EXPECT_EQ(log, (Log{"Goal:First/Ball", "Goal:Second/Ball"}));
}

TEST(Trigger, NoEntriesWhileTheTimeScaleIsZero) {
    TriggerScene t;
    // The time scale is global and must be back at 1 before the test ends. The check in between is
    // an EXPECT, so a failure still reaches the line that restores it.
    Time::SetTimeScale(0.f);
    t.MoveBallTo(0.f);
    t.MoveBallTo(0.f);
    EXPECT_TRUE(t.log.empty());
    Time::SetTimeScale(1.f);
    // The ball has been inside since the paused frames, so the first frame with time running
    // reports it, once.
    t.f.world.Frame();
    EXPECT_EQ(t.log.size(), 1u);
}

TEST(Trigger, EntryDestroyingTheBallLeavesTheWorldSane) {
    class Remover : public Behaviour {
    public:
        int entries = 0;
        void OnTriggerEnter(Collider& other) override {
            ++entries;
            // Destroys the object whose collider is being reported, from within the report.
            Destroy(other.gameObject());
        }
    };
    PhysicsFixture f;
    Remover* remover = nullptr;
    f.world.Load([&](Scene& s) {
        SceneObject& goal = s.CreateObject("Goal");
        goal.AddComponent<BoxCollider>().isTrigger = true;
        remover = &goal.AddComponent<Remover>();
        PhysicsFixture::Ball(s, {0.f, 1.f, 0.f});
    });
    f.world.Step(1.0);
    EXPECT_EQ(remover->entries, 1);
    // The ball took its body and its sphere with it; the one collider left is the goal's cube,
    // which never had a body.
    EXPECT_EQ(f.physics.bodyCount(), 0);
    EXPECT_EQ(f.physics.colliderCount(), 1);
}

}  // namespace
