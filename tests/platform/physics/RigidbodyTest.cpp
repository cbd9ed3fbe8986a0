/*
 * Checks how rigid bodies fall, bounce, rest, sleep and leave the simulation, by running whole
 * frames and reading the results back from transforms and velocities. Each test, and each case
 * within a test, builds its own PhysicsFixture, so no bodies carry over. Scenes are set up inside
 * Load; later changes are made directly on components or transforms and reach the simulation at
 * once or with the next frame. Tolerances are tight where the result is exact and wider where
 * stepping or contacts add error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Time.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// These have to match the gravity and the step length the test world runs with, because the
// analytic flight below is computed from them.
constexpr float kG = 9.81f;
constexpr float kDt = 1.f / 60.f;

// Dereferences without a check, so the object must have a Rigidbody.
Rigidbody& BodyOf(SceneObject& o) {
    return *o.GetComponent<Rigidbody>();
}

TEST(Rigidbody, BallDroppedOnFloorRestsOnItOrBouncesByItsMaterial) {
    struct Case {
        float bounciness;              // of both ball and floor
        float minRebound, maxRebound;  // highest point after the first touch, as a share of the drop
    };
    // Averaged material 0.8: the ball leaves the floor at 0.8 of its speed, so climbs 0.64 of the drop.
    const Case cases[] = {{0.f, 0.f, 0.02f}, {0.8f, 0.5f, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounciness);
        PhysicsFixture f;
        SceneObject* ball = nullptr;
        const float drop = 1.5f;
        f.world.Load([&](Scene& s) {
            PhysicsFixture::Floor(s, 0.f, c.bounciness);
            ball = &PhysicsFixture::Ball(s, {0.f, PhysicsFixture::kBallRadius + drop, 0.f}, c.bounciness);
        });
        bool touched = false;
        float highestAfterTouch = 0.f;
        // The fall takes sqrt(2 * 1.5 / 9.81), about 0.55 s, and the bouncy ball peaks near 1 s,
        // well within the 120 frames that are measured. The remaining two seconds let the dead
        // ball settle before its rest is checked.
        for (int i = 0; i < 60 * 4; ++i) {
            f.world.Frame();
            // Height of the ball's underside above the floor, so 0 means contact whatever the
            // radius.
            const float y = ball->transform().position().y - PhysicsFixture::kBallRadius;
            if (y < 0.02f) touched = true;
            if (touched && i < 120) highestAfterTouch = std::max(highestAfterTouch, y);
        }
        ASSERT_TRUE(touched);
        // For bounciness 0.8 the ideal rebound is 0.64 * 1.5 = 0.96 m, and anything from 0.75 to
        // 1.125 m passes. The dead ball may rise at most 0.03 m.
        EXPECT_GE(highestAfterTouch, c.minRebound * drop);
        EXPECT_LE(highestAfterTouch, c.maxRebound * drop);
        if (c.bounciness == 0.f) {
            EXPECT_NEAR(ball->transform().position().y, PhysicsFixture::kBallRadius, 0.01f)
                << "rests on the top face";
            EXPECT_LT(glm::length(BodyOf(*ball).velocity()), 0.05f);
        }
    }
}

// Throws a ball the way the launcher does: created, placed and given its velocity in one Update.
class Thrower : public Behaviour {
public:
    glm::vec3 from{0.f}, velocity{0.f};
    // Doubles as the flag that the throw is done. It is a Ref, so if the ball were destroyed it
    // would read as empty and Update would throw again.
    Ref<SceneObject> thrown;
    void Update() override {
        if (thrown) return;
        SceneObject& ball = gameObject().scene().CreateObject("Thrown");
        auto& body = ball.AddComponent<Rigidbody>();
        auto& sphere = ball.AddComponent<SphereCollider>();
        sphere.radius = PhysicsFixture::kBallRadius;
        // The position is set only after both components were added, so the body has to start from
        // where the transform is when it joins, not from where it was at AddComponent.
        ball.transform().SetPosition(from);
        body.SetVelocity(velocity);
        thrown = ball;
    }
};

TEST(Rigidbody, BallThrownInAnUpdateFliesFromTheNextStepOnTheBallisticArc) {
    PhysicsFixture f;
    Thrower* thrower = nullptr;
    const glm::vec3 p0{0.f, 1.f, 0.f}, v0{0.f, 6.f, 5.f};
    f.world.Load([&](Scene& s) {
        thrower = &s.CreateObject("Launcher").AddComponent<Thrower>();
        thrower->from = p0;
        thrower->velocity = v0;
    });
    f.world.Frame();  // the throw happens in this frame's Update, after its physics step
    ASSERT_TRUE(thrower->thrown);
    Transform& t = thrower->thrown->transform();
    // Compared exactly: no physics step may have moved the ball in the frame it was created.
    EXPECT_EQ(t.position(), p0);
    for (int n = 1; n <= 60; ++n) {
        f.world.Frame();
        const float time = n * kDt;
        const glm::vec3 analytic = p0 + v0 * time + 0.5f * glm::vec3(0.f, -kG, 0.f) * time * time;
        // A fixed-step integrator runs ahead of the curve by g*dt*t/2 at most.
        const float bound = 0.5f * kG * kDt * time + 1e-3f;
        // The allowance grows with the flight: after 60 steps it is 0.5 * 9.81 / 60 * 1 + 0.001,
        // about 0.083 m.
        ASSERT_NEAR(t.position().y, analytic.y, bound) << "after " << n << " steps";
        // No force acts along z, so equal steps add up to the analytic value and the tolerance can
        // stay tight throughout.
        ASSERT_NEAR(t.position().z, analytic.z, 1e-3f) << "after " << n << " steps";
        ASSERT_NEAR(t.position().x, 0.f, 1e-5f);
    }
    // Velocity gains the same g * dt in each step, so unlike the height it has no stepping error:
    // 6 - 9.81 = -3.81.
    EXPECT_NEAR(thrower->thrown->GetComponent<Rigidbody>()->velocity().y, v0.y - kG * 1.f, 1e-3f);
}

TEST(Rigidbody, NothingMovesWhileTheTimeScaleIsZero) {
    PhysicsFixture f;
    SceneObject* ball = nullptr;
    f.world.Load([&](Scene& s) { ball = &PhysicsFixture::Ball(s, {0.f, 5.f, 0.f}); });
    // There is no floor, so by now the ball is falling at roughly 1.6 m/s and any step taken
    // during the pause would show.
    f.world.Frames(10);
    const glm::vec3 before = ball->transform().position();
    const glm::vec3 speed = BodyOf(*ball).velocity();
    Time::SetTimeScale(0.f);
    f.world.Frames(30);
    // Exact equality is intended: with time stopped the body must not be stepped at all, and its
    // speed must survive for the flight to go on.
    EXPECT_EQ(ball->transform().position(), before);
    EXPECT_EQ(BodyOf(*ball).velocity(), speed);
    Time::SetTimeScale(1.f);
    f.world.Frame();
    EXPECT_LT(ball->transform().position().y, before.y);
}

// The same scene and throw in two worlds side by side.
TEST(Rigidbody, SameThrowGivesTheSameFlightInTwoWorlds) {
    // Used to fill both worlds, so objects, components and velocities are created in the same
    // order in each.
    auto build = [](Scene& s) {
        PhysicsFixture::Floor(s, 0.f, 0.6f);
        SceneObject& rim = s.CreateObject("Rim");
        rim.transform().localPosition = {0.f, 3.f, 4.f};
        // Twelve small spheres, 30 degrees apart on a circle of radius 0.23, stand in for a ring;
        // for i = 3 the centre is (0.23, 0, 0).
        for (int i = 0; i < 12; ++i) {
            auto& sphere = rim.AddComponent<SphereCollider>();
            const float a = glm::radians(30.f * i);
            sphere.center = {0.23f * std::sin(a), 0.f, 0.23f * std::cos(a)};
            sphere.radius = 0.02f;
            sphere.bounciness = 0.6f;
        }
        for (int i = 0; i < 3; ++i) {
            // The balls start 0.05 apart with a radius of 0.12, so they overlap from the first
            // step. That brings in contacts between balls besides those with rim and floor, where
            // a difference in solving order would show.
            SceneObject& ball = PhysicsFixture::Ball(s, {0.05f * i, 2.f, 0.f}, 0.8f, "B" + std::to_string(i));
            BodyOf(ball).SetVelocity({0.f, 6.f, 5.6f + 0.1f * i});
        }
    };
    PhysicsFixture a, b;
    a.world.Load(build);
    b.world.Load(build);
    for (int frame = 0; frame < 240; ++frame) {
        // Both worlds are alive together and advance in turn, so state leaking from one into the
        // other would also break the match.
        a.world.Frame();
        b.world.Frame();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "B" + std::to_string(i);
            const Transform& ta = a.world.scene().Find(name)->transform();
            const Transform& tb = b.world.scene().Find(name)->transform();
            // Compared without tolerance, in every frame: a tiny difference would grow with each
            // bounce, and this way the first frame that differs is named.
            ASSERT_EQ(ta.position(), tb.position()) << name << " in frame " << frame;
            ASSERT_EQ(ta.localRotation, tb.localRotation) << name << " in frame " << frame;
        }
    }
}

TEST(Rigidbody, DestroyedOrDeactivatedMidFlightLeavesTheWorldAndTheRestFliesOn) {
    PhysicsFixture f;
    SceneObject *doomed = nullptr, *hidden = nullptr, *survivor = nullptr;
    f.world.Load([&](Scene& s) {
        PhysicsFixture::Floor(s);
        doomed = &PhysicsFixture::Ball(s, {0.f, 3.f, 0.f});
        hidden = &PhysicsFixture::Ball(s, {1.f, 3.f, 0.f});
        survivor = &PhysicsFixture::Ball(s, {2.f, 3.f, 0.f});
    });
    f.world.Frames(10);
    ASSERT_EQ(f.physics.bodyCount(), 3);
    // The floor has no Rigidbody, so it counts as a collider but not as a body: 3 balls and 1
    // floor.
    ASSERT_EQ(f.physics.colliderCount(), 4);
    Ref<Rigidbody> doomedBody = doomed->GetComponent<Rigidbody>();
    Destroy(*doomed);
    hidden->SetActive(false);
    // Only the hidden ball has left so far. The destroyed one is still counted until the frame
    // below has run.
    EXPECT_EQ(f.physics.bodyCount(), 2) << "deactivation leaves at once";
    const glm::vec3 hiddenAt = hidden->transform().position();
    f.world.Frame();
    EXPECT_FALSE(doomedBody);
    EXPECT_EQ(f.physics.bodyCount(), 1);
    // The floor and the survivor's sphere are left.
    EXPECT_EQ(f.physics.colliderCount(), 2);
    EXPECT_EQ(hidden->transform().position(), hiddenAt);
    auto hit = f.physics.Raycast({0.f, 10.f, 0.f}, {0.f, -1.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Floor") << "the destroyed ball is not hit";

    // The fall from 3 m takes under 0.8 s, which leaves more than a second to come to rest.
    f.world.Step(2.0);
    EXPECT_NEAR(survivor->transform().position().y, PhysicsFixture::kBallRadius, 0.01f);

    hidden->SetActive(true);  // rejoins where it was and falls on
    f.world.Step(2.0);
    EXPECT_NEAR(hidden->transform().position().y, PhysicsFixture::kBallRadius, 0.01f);
}

TEST(Rigidbody, DisablingItsOnlyColliderLetsTheBallFallThroughTheFloor) {
    PhysicsFixture f;
    SceneObject* ball = nullptr;
    f.world.Load([&](Scene& s) {
        PhysicsFixture::Floor(s);
        ball = &PhysicsFixture::Ball(s, {0.f, 1.f, 0.f});
    });
    // In 0.2 s the ball falls about 0.2 m, to near 0.8, so it is still clear of the floor when its
    // collider goes.
    f.world.Step(0.2);
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    f.world.Step(1.0);
    // A body without an enabled collider stays in the simulation and keeps falling. With a
    // collider it would have stopped at 0.12.
    EXPECT_LT(ball->transform().position().y, -1.f);
}

TEST(Rigidbody, ColliderShapesFollowTheWorldScale) {
    struct Case {
        const char* what;
        glm::vec3 parentScale, childScale;
        bool box;
        glm::vec3 rayFrom;
        // Measured from the origin, where the shape sits, so it equals the scaled half extent. For
        // "box, z through parent" that is 0.5 * 2 * 4 = 4. A sphere takes the largest axis for its
        // whole radius, 0.5 * 3 = 1.5 even along x, and a negative scale counts by its size.
        float expectedHitCoordinate;  // along the ray's axis
    };
    // A unit sphere (radius 0.5) and a unit box, both 3 m below a ray origin on some axis.
    const Case cases[] = {
        {"sphere, scaled parent", {2.f, 2.f, 2.f}, {1.f, 1.f, 1.f}, false, {0.f, 10.f, 0.f}, 1.f},
        {"sphere, largest axis wins", {1.f, 1.f, 1.f}, {1.f, 3.f, 1.f}, false, {10.f, 0.f, 0.f}, 1.5f},
        {"box, x", {1.f, 1.f, 1.f}, {2.f, 1.f, 4.f}, true, {10.f, 0.f, 0.f}, 1.f},
        {"box, z through parent", {1.f, 1.f, 2.f}, {2.f, 1.f, 4.f}, true, {0.f, 0.f, 10.f}, 4.f},
        {"box, negative scale", {1.f, -1.f, 1.f}, {1.f, 3.f, 1.f}, true, {0.f, 10.f, 0.f}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsFixture f;
        SceneObject* parent = nullptr;
        f.world.Load([&](Scene& s) {
            parent = &s.CreateObject("Parent");
            parent->transform().localScale = c.parentScale;
            SceneObject& child = parent->CreateChild("Shape");
            child.transform().localScale = c.childScale;
            if (c.box)
                child.AddComponent<BoxCollider>();
            else
                child.AddComponent<SphereCollider>();
        });
        // Each ray starts on a coordinate axis and points back through the origin, so the dot
        // product with this axis reads off the one coordinate that matters.
        const glm::vec3 axis = glm::normalize(c.rayFrom);
        auto hit = f.physics.Raycast(c.rayFrom, -axis);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(glm::dot(hit->point, axis), c.expectedHitCoordinate, 1e-3f);
        // Scale changes at run time reshape the collider.
        parent->transform().localScale *= 0.5f;
        // Gives the physics world a frame to take over the new scale before the second ray. An
        // expected 1.5 then becomes 0.75.
        f.world.Frame();
        hit = f.physics.Raycast(c.rayFrom, -axis);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(glm::dot(hit->point, axis), c.expectedHitCoordinate * 0.5f, 1e-3f);
    }
}

TEST(Rigidbody, ScaledBallRestsAtItsScaledRadius) {
    PhysicsFixture f;
    SceneObject* ball = nullptr;
    f.world.Load([&](Scene& s) {
        PhysicsFixture::Floor(s);
        ball = &PhysicsFixture::Ball(s, {0.f, 1.f, 0.f});
        // Replaces the fixture's radius, so the ball rests at 0.5 * 0.4 = 0.2.
        ball->GetComponent<SphereCollider>()->radius = 0.5f;
        ball->transform().localScale = glm::vec3(0.4f);
    });
    f.world.Step(2.0);
    EXPECT_NEAR(ball->transform().position().y, 0.2f, 0.01f);
}

TEST(Rigidbody, SettingsAndVelocityTakeEffectWhetherSetBeforeOrAfterJoining) {
    PhysicsFixture f;
    SceneObject *floating = nullptr, *kinematic = nullptr, *rider = nullptr;
    f.world.Load([&](Scene& s) {
        floating = &PhysicsFixture::Ball(s, {0.f, 5.f, 0.f});
        BodyOf(*floating).useGravity = false;
        BodyOf(*floating).SetVelocity({1.f, 0.f, 0.f});  // before it joins the world
        kinematic = &s.CreateObject("Paddle");
        kinematic->transform().localPosition = {5.f, 0.f, 0.f};
        auto& box = kinematic->AddComponent<BoxCollider>();
        box.size = {2.f, 0.2f, 2.f};
        kinematic->AddComponent<Rigidbody>().isKinematic = true;
        rider = &PhysicsFixture::Ball(s, {5.f, 0.3f, 0.f});
    });
    // Read before any frame has run: the velocity set during setup must have survived joining the
    // world.
    EXPECT_EQ(BodyOf(*floating).velocity(), glm::vec3(1.f, 0.f, 0.f));
    f.world.Step(1.0);
    EXPECT_NEAR(floating->transform().position().x, 1.f, 1e-3f);
    EXPECT_NEAR(floating->transform().position().y, 5.f, 1e-5f) << "no gravity";
    EXPECT_NEAR(kinematic->transform().position().y, 0.f, 1e-6f) << "gravity does not pull a kinematic body";
    // The paddle is 0.2 thick and centred at 0, so its top is at 0.1 and the ball rests one radius
    // above that, at 0.22.
    EXPECT_NEAR(rider->transform().position().y, 0.1f + PhysicsFixture::kBallRadius, 0.01f);

    BodyOf(*floating).useGravity = true;  // a field changed after joining
    BodyOf(*floating).drag = 1.f;
    for (int i = 0; i < 60; ++i) {
        kinematic->transform().localPosition.y += 0.01f;  // lifts the ball riding on it
        f.world.Frame();
    }
    EXPECT_LT(floating->transform().position().y, 4.f);
    EXPECT_LT(BodyOf(*floating).velocity().x, 0.5f) << "drag slows it";
    // 60 frames of 0.01 raise the paddle by 0.6, so its top is at 0.7 and the ball should be near
    // 0.82. The paddle is moved through its transform alone, which a kinematic body has to follow
    // while carrying what lies on it.
    EXPECT_NEAR(rider->transform().position().y, 0.7f + PhysicsFixture::kBallRadius, 0.02f);
}

TEST(Rigidbody, SleepingBallWakesWhenItsFloorLeavesOrMoves) {
    enum class Change { Disable, Deactivate, Lower };
    for (Change change : {Change::Disable, Change::Deactivate, Change::Lower}) {
        SCOPED_TRACE(static_cast<int>(change));
        PhysicsFixture f;
        SceneObject *floor = nullptr, *ball = nullptr;
        f.world.Load([&](Scene& s) {
            floor = &PhysicsFixture::Floor(s);
            ball = &PhysicsFixture::Ball(s, {0.f, 0.5f, 0.f});
        });
        f.world.Step(4.0);
        // Without this the test could pass with a ball that never slept and so had no need to be
        // woken.
        ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
        switch (change) {
            case Change::Disable:
                floor->GetComponent<BoxCollider>()->SetEnabled(false);
                break;
            case Change::Deactivate:
                floor->SetActive(false);
                break;
            case Change::Lower:
                // The top face drops to -1, so a woken ball comes to rest near -0.88.
                floor->transform().localPosition.y -= 1.f;
                break;
        }
        f.world.Step(1.0);
        // One limit fits all three changes: -0.88 on the lowered floor, and a free fall of several
        // metres when the floor is gone. A ball left asleep would still be at 0.12.
        EXPECT_LT(ball->transform().position().y, -0.5f);
    }
}

}  // namespace
