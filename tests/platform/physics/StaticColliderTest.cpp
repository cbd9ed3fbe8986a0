#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsFixture.h"

namespace {

// A shelf two levels down a hierarchy (Stand > Arm > Shelf), its top face at y 1.1 over
// x -0.5..0.5, and an empty object elsewhere to hang it from.
struct Rig {
    SceneObject* stand = nullptr;
    SceneObject* arm = nullptr;
    SceneObject* shelf = nullptr;
    SceneObject* elsewhere = nullptr;
};

struct Move {
    const char* what;
    std::function<void(Rig&, PhysicsFixture&)> change;
    float rayX;  // a ray straight down here hits the moved shelf ...
    float topY;  // ... on this height
};

// The world skips static colliders whose Transform chain did not change: every kind of change up
// the chain must still move the collider.
TEST(StaticCollider, FollowsEveryChangeUpItsTransformChain) {
    const Move moves[] = {
        {"own position", [](Rig& r, PhysicsFixture&) { r.shelf->transform().localPosition.x = 3.f; }, 3.f,
         1.1f},
        {"parent position", [](Rig& r, PhysicsFixture&) { r.arm->transform().localPosition.y = 2.f; }, 0.f,
         3.1f},
        {"grandparent turned a quarter about z",
         [](Rig& r, PhysicsFixture&) {
             r.stand->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
         },
         -1.f, 0.5f},
        {"grandparent scaled",
         [](Rig& r, PhysicsFixture&) { r.stand->transform().localScale = glm::vec3(2.f); }, 0.9f, 2.2f},
        {"given another parent", [](Rig& r, PhysicsFixture&) { r.shelf->SetParent(r.elsewhere); }, 5.f, 3.1f},
        {"moved away for one step and back",
         [](Rig& r, PhysicsFixture& f) {
             r.arm->transform().localPosition.y = 2.f;
             f.world.Step(TestWorld::kStep);
             r.arm->transform().localPosition.y = 0.f;
         },
         0.f, 1.1f},
        {"moved twice within one step",
         [](Rig& r, PhysicsFixture&) {
             r.arm->transform().localPosition.y = 2.f;
             r.arm->transform().localPosition.y = 4.f;
         },
         0.f, 5.1f},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        PhysicsFixture f;
        Rig r;
        f.world.Load([&](Scene& s) {
            r.stand = &s.CreateObject("Stand");
            r.arm = &r.stand->CreateChild("Arm");
            r.shelf = &r.arm->CreateChild("Shelf");
            r.shelf->transform().localPosition = {0.f, 1.f, 0.f};
            r.shelf->AddComponent<BoxCollider>().size = {1.f, 0.2f, 1.f};
            r.elsewhere = &s.CreateObject("Elsewhere");
            r.elsewhere->transform().localPosition = {5.f, 2.f, 0.f};
        });
        f.world.Step(0.5);  // long enough to settle anything a first sync would cache
        m.change(r, f);
        f.world.Step(TestWorld::kStep);
        const auto hit = f.physics.Raycast({m.rayX, 10.f, 0.f}, {0.f, -1.f, 0.f});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object.Get(), r.shelf);
        EXPECT_NEAR(hit->point.y, m.topY, 1e-3f);
    }
}

// A ball asleep on a shelf falls when the shelf's parent is lowered, and lands on it again.
TEST(StaticCollider, SleepingBallFollowsAShelfLoweredThroughItsParent) {
    PhysicsFixture f;
    SceneObject *arm = nullptr, *ball = nullptr;
    f.world.Load([&](Scene& s) {
        arm = &s.CreateObject("Arm");
        SceneObject& shelf = arm->CreateChild("Shelf");
        shelf.AddComponent<BoxCollider>().size = {4.f, 0.2f, 4.f};  // top at y 0.1
        ball = &PhysicsFixture::Ball(s, {0.f, 0.1f + PhysicsFixture::kBallRadius, 0.f});
    });
    f.world.Step(4.0);
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    arm->transform().localPosition.y = -2.f;
    f.world.Step(3.0);
    EXPECT_NEAR(ball->transform().position().y, -1.9f + PhysicsFixture::kBallRadius, 0.02f);
}

}  // namespace
