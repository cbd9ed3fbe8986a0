/*
 * Checks camera choice and projection, light choice, material sharing and texture pixels by
 * reading component state and return values, never a picture. The scene tests build their objects
 * in the callback given to TestWorld::Load and keep Ref handles, so they can change a component
 * afterwards and ask again. The texture test needs no world at all.
 */
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace {

TEST(Camera, TheActiveCameraIsTheEnabledOneWithTheHighestDepthOnAnActiveObject) {
    TestWorld world;
    EXPECT_EQ(Camera::main(), nullptr);
    Ref<Camera> low, high, off, hidden;
    world.Load([&](Scene& s) {
        low = s.CreateObject("Low").AddComponent<Camera>();
        high = s.CreateObject("High").AddComponent<Camera>();
        high->depth = 2.f;
        // Off and Hidden both outrank High by depth, 5 and 9 against 2, so the first check after
        // loading passes only if the disabled flag and the inactive parent are both honoured.
        off = s.CreateObject("Off").AddComponent<Camera>();
        off->depth = 5.f;
        off->SetEnabled(false);
        SceneObject& parent = s.CreateObject("Panel");
        hidden = parent.CreateChild("Hidden").AddComponent<Camera>();
        hidden->depth = 9.f;
        parent.SetActive(false);
    });
    EXPECT_EQ(Camera::main(), high.Get());
    high->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), low.Get());
    hidden->gameObject().parent()->SetActive(true);
    EXPECT_EQ(Camera::main(), hidden.Get());
    // High is still inactive here, which leaves Low as the answer. A frame runs between Destroy
    // and the check, so nothing is promised about main() in between.
    Destroy(hidden->gameObject());
    world.Frame();
    EXPECT_EQ(Camera::main(), low.Get()) << "a destroyed camera no longer draws";
}

TEST(Camera, ProjectsTheWorldIntoTheReferenceLayout) {
    TestWorld world;
    Ref<Camera> cam;
    world.Load([&](Scene& s) {
        SceneObject& o = s.CreateObject("Cam");
        o.transform().localPosition = {0.f, 2.f, -5.f};
        cam = o.AddComponent<Camera>();
    });
    // The camera sits at z = -5 and looks along +z, so points at z = 0 are 5 units ahead of it and
    // the point at z = -10 is 5 units behind, where z turns negative.
    struct Case {
        glm::vec3 world;
        const char* expect;
    } cases[] = {{{0, 2, 0}, "centre"}, {{1, 2, 0}, "right"}, {{0, 3, 0}, "up"}, {{0, 2, -10}, "behind"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        const glm::vec3 p = cam->WorldToScreenPoint(c.world);
        const std::string e = c.expect;
        if (e == "behind") {
            EXPECT_LT(p.z, 0.f);
            continue;
        }
        EXPECT_NEAR(p.z, 5.f, 1e-4f);
        // The thresholds lie one pixel off the centre (270, 480), so rounding in the centre case
        // does not count as right or up. Each comparison also checks the opposite: the "up" point
        // must not drift right.
        EXPECT_EQ(p.x > 271.f, e == "right");
        EXPECT_EQ(p.y < 479.f, e == "up") << "screen y grows downwards";
        if (e == "centre") {
            EXPECT_NEAR(p.x, 270.f, 1e-3f);
        }
    }

    // A ray through a projected point passes through the world point.
    cam->transform().SetLocalEulerAngles({10.f, 20.f, 0.f});
    const glm::vec3 target(0.7f, 1.1f, 3.f);
    const glm::vec3 screen = cam->WorldToScreenPoint(target);
    const Camera::Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
    const glm::vec3 toTarget = target - ray.origin;
    // The cross product is near zero when the two directions are parallel, even if they point
    // opposite ways. The dot product below rules out a ray leaving backwards.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(toTarget))), 0.f, 1e-3f);
    EXPECT_GT(glm::dot(ray.direction, toTarget), 0.f);
}

TEST(Material, IsSharedSoAReskinReachesEveryPartWearingIt) {
    TestWorld world;
    auto shirt = Material::Create({1.f, 1.f, 1.f, 1.f}, nullptr, "Shirt");
    EXPECT_FALSE(shirt->transparent);
    EXPECT_TRUE(Material::Create({1.f, 1.f, 1.f, 0.5f})->transparent);
    Ref<MeshRenderer> body, sleeve;
    world.Load([&](Scene& s) {
        body = s.CreateObject("Body").AddComponent<MeshRenderer>(Mesh::Capsule(), shirt);
        sleeve = s.CreateObject("Sleeve").AddComponent<MeshRenderer>(Mesh::Cylinder(), shirt);
    });
    auto stripes = Texture::Generate(
        4, 2, [](float u, float) { return u < 0.5f ? glm::vec4(1, 0, 0, 1) : glm::vec4(1); });
    // Set through one renderer and read through the other: this holds only while both point at the
    // same Material object.
    body->material->mainTexture = stripes;
    EXPECT_EQ(sleeve->material->mainTexture, stripes);
}

TEST(Texture, GeneratedPixelsFollowUvWithRowZeroAtTheTop) {
    // The generator is sampled at pixel centres: in a 2 x 2 texture these are 0.25 and 0.75. Row 0
    // therefore gets v = 0.75 and column 1 gets u = 0.75.
    auto t = Texture::Generate(2, 2, [](float u, float v) { return glm::vec4(u, v, 0.f, 1.f); });
    EXPECT_NEAR(t->GetPixel(0, 0).g, 0.75f, 0.01f) << "row 0 is the top, v near 1";
    EXPECT_NEAR(t->GetPixel(0, 1).g, 0.25f, 0.01f);
    EXPECT_NEAR(t->GetPixel(1, 0).r, 0.75f, 0.01f);
    t->SetPixel(5, 5, glm::vec4(1.f));  // outside: ignored
    EXPECT_EQ(t->GetPixel(5, 5), glm::vec4(0.f));
    const uint64_t v = t->version();
    t->MarkChanged();
    EXPECT_GT(t->version(), v);
    auto solid = Texture::Solid({0.f, 0.f, 1.f, 1.f});
    EXPECT_EQ(solid->width(), 1);
    EXPECT_EQ(solid->GetPixel(0, 0), glm::vec4(0.f, 0.f, 1.f, 1.f));
}

TEST(Light, TheFirstEnabledLightShinesAlongItsForwardAxis) {
    TestWorld world;
    Ref<Light> a, b;
    world.Load([&](Scene& s) {
        a = s.CreateObject("A").AddComponent<Light>();
        b = s.CreateObject("B").AddComponent<Light>();
        // At rest the forward axis is +z; a pitch of 90 degrees about x turns it to -y.
        b->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    });
    EXPECT_EQ(Light::main(), a.Get());
    a->SetEnabled(false);
    EXPECT_EQ(Light::main(), b.Get());
    EXPECT_NEAR(b->direction().y, -1.f, 1e-5f) << "pitched 90 degrees: shining straight down";
}

}  // namespace
