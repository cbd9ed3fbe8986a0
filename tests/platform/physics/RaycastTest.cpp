/*
 * Checks ray queries against 3D colliders and flat 2D hit areas. Each test builds its scene inside
 * Load and queries straight afterwards without running a frame, so shapes must be known to the
 * physics world as soon as loading ends, and nothing has moved from where it was placed. Raycast
 * reports the nearest collider, optionally passing through triggers; PointerRaycast also considers
 * BoxCollider2D areas. Expected distances follow from the placed positions and the default shapes,
 * a box of side 1 and a sphere of radius 0.5.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsFixture.h"

namespace {

const glm::vec3 kDown{0.f, -1.f, 0.f};

TEST(Raycast, FindsTheNearestColliderAndSkipsTriggersOnRequest) {
    PhysicsFixture f;
    SceneObject *box = nullptr, *sensor = nullptr;
    f.world.Load([&](Scene& s) {
        // Stacked under the ray from y = 10: the sensor's top is at 3 + 0.5 = 3.5, the box's at 1
        // + 0.5 = 1.5 and the floor's at 0. Removing the upper ones in turn must reveal the next.
        PhysicsFixture::Floor(s);
        box = &s.CreateObject("Box");
        box->transform().localPosition = {0.f, 1.f, 0.f};
        box->AddComponent<BoxCollider>();
        sensor = &s.CreateObject("Sensor");
        sensor->transform().localPosition = {0.f, 3.f, 0.f};
        sensor->AddComponent<SphereCollider>().isTrigger = true;
    });
    const glm::vec3 from{0.f, 10.f, 0.f};
    auto hit = f.physics.Raycast(from, kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Sensor");
    // 10 - 3.5 = 6.5; triggers count as hits unless the caller turns them off.
    EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);

    hit = f.physics.Raycast(from, kDown, PhysicsWorld::kInfinity, /*hitTriggers=*/false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), box->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.f, 1e-3f);

    // A disabled collider stops blocking at once, with no frame in between.
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    hit = f.physics.Raycast(from, kDown, 100.f, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Floor");

    // The ray ends at y = 5, above everything in the scene. A zero direction gives an empty result
    // too, not an error.
    EXPECT_FALSE(f.physics.Raycast(from, kDown, 5.f, false)) << "out of reach";
    EXPECT_FALSE(f.physics.Raycast(from, glm::vec3(0.f))) << "no direction";
}

TEST(Raycast, NamesWhichColliderOfABodyWasHit) {
    PhysicsFixture f;
    SphereCollider *low = nullptr, *high = nullptr;
    f.world.Load([&](Scene& s) {
        SceneObject& dumbbell = s.CreateObject("Dumbbell");
        dumbbell.AddComponent<Rigidbody>().useGravity = false;
        low = &dumbbell.AddComponent<SphereCollider>();
        high = &dumbbell.AddComponent<SphereCollider>();
        // The spheres are 2 apart in x with radius 0.5, so each vertical ray below can meet only
        // one of them. Both belong to the same object, so only hit->collider can tell them apart.
        low->center = {0.f, -1.f, 0.f};
        high->center = {2.f, 1.f, 0.f};
    });
    auto hit = f.physics.Raycast({0.f, 10.f, 0.f}, kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), low);
    hit = f.physics.Raycast({2.f, 10.f, 0.f}, kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), high);
    // Centre height 1 plus radius 0.5.
    EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);
}

TEST(BoxCollider2D, HitAreaFollowsOffsetScaleAndTurn) {
    struct Case {
        const char* what;
        glm::vec2 point;
        bool inside;
    };
    // A 2 x 1 area offset by (1, 0) on an object at (10, 5), scaled 2 and turned 90 degrees about z:
    // in the world it spans x 9..11 and y 5..9 (unturned it would span x 10..14, y 4..6).
    const Case cases[] = {{"centre", {10.f, 7.f}, true},
                          {"near corner", {9.05f, 5.05f}, true},
                          {"below", {10.f, 4.9f}, false},
                          {"beside", {11.1f, 7.f}, false},
                          {"the unturned spot", {12.f, 5.f}, false}};
    PhysicsFixture f;
    BoxCollider2D* area = nullptr;
    f.world.Load([&](Scene& s) {
        SceneObject& button = s.CreateObject("SpinButton");
        button.transform().localPosition = {10.f, 5.f, 0.f};
        button.transform().localScale = glm::vec3(2.f);
        button.transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
        area = &button.AddComponent<BoxCollider2D>();
        // The offset is scaled and turned with the object: (1, 0) becomes (2, 0), then (0, 2),
        // which puts the centre at (10, 7). The size becomes 4 x 2 and, once turned, 2 wide and 4
        // high.
        area->offset = {1.f, 0.f};
        area->size = {2.f, 1.f};
    });
    for (const Case& c : cases) EXPECT_EQ(area->OverlapPoint(c.point), c.inside) << c.what;
}

TEST(PointerRaycast, PicksTheNearestOfCollidersAndEnabledHitAreas) {
    PhysicsFixture f;
    SceneObject *button = nullptr, *ball = nullptr;
    f.world.Load([&](Scene& s) {
        ball = &PhysicsFixture::Ball(s, {0.f, 0.f, 5.f});
        ball->GetComponent<Rigidbody>()->isKinematic = true;
        button = &s.CreateObject("Button");
        button->transform().localPosition = {0.f, 0.f, 2.f};
        button->AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
    });
    const glm::vec3 eye{0.f, 0.f, -10.f}, forward{0.f, 0.f, 1.f};
    auto hit = f.physics.PointerRaycast(eye, forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.Get(), button);
    // A 2D area is not a Collider, so the hit carries only the object; callers must not rely on
    // collider being set.
    EXPECT_FALSE(hit->collider);
    // The area is flat and lies at its object's z: from -10 to 2 is 12.
    EXPECT_NEAR(hit->distance, 12.f, 1e-3f);

    button->GetComponent<BoxCollider2D>()->SetEnabled(false);  // ignores touches
    hit = f.physics.PointerRaycast(eye, forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.Get(), ball);
    // The ball's centre is 15 away and its near side 0.12 closer, at 14.88.
    EXPECT_NEAR(hit->distance, 15.f - PhysicsFixture::kBallRadius, 1e-3f);

    button->GetComponent<BoxCollider2D>()->SetEnabled(true);
    // The area is enabled again first, so that only the inactive object can be the reason it is
    // passed over.
    button->SetActive(false);
    EXPECT_EQ(f.physics.PointerRaycast(eye, forward)->object.Get(), ball);
    EXPECT_FALSE(f.physics.PointerRaycast(eye, {0.f, 1.f, 0.f}));
}

}  // namespace
