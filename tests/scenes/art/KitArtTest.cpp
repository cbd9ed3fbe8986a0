#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/CharacterArt.h"
#include "scenes/art/KitArt.h"
#include "support/TestWorld.h"

namespace {

// Where the shirt's texture wears something other than its body colour, away from the trim:
// the side panels round u = 0, 0.5 and 1 and the bands at the collar and the hem.
struct Marks {
    int count = 0;
    int front = 0;  // marks on the chest half, u in (0, 0.5)
    float uMin = 1.f, uMax = 0.f;
};

Marks NumberMarks(const Texture& shirt, float vFrom = 0.08f, float vTo = 0.88f) {
    // The sleeves' spot: plain body colour.
    const glm::vec4 body = shirt.GetPixel(int(0.13f * shirt.width()), int((1.f - 0.45f) * shirt.height()));
    Marks m;
    for (int y = 0; y < shirt.height(); ++y)
        for (int x = 0; x < shirt.width(); ++x) {
            const float u = (x + 0.5f) / shirt.width(), v = 1.f - (y + 0.5f) / shirt.height();
            const float side = std::min({std::abs(u), std::abs(u - 0.5f), std::abs(u - 1.f)});
            if (side < 0.06f || v < vFrom || v > vTo) continue;
            const glm::vec4 c = shirt.GetPixel(x, y);
            if (glm::length(glm::vec3(c - body)) < 0.3f) continue;
            ++m.count;
            if (u < 0.5f) ++m.front;
            m.uMin = std::min(m.uMin, u);
            m.uMax = std::max(m.uMax, u);
        }
    return m;
}

TEST(KitArt, EveryShirtWearsItsNumberOnTheBackOnly) {
    for (int id = 0; id < KitArt::kShirtCount; ++id) {
        SCOPED_TRACE("shirt " + std::to_string(id));
        const Marks m = NumberMarks(*KitArt::Shirt(id));
        EXPECT_GT(m.count, 200) << "a number big enough to read";
        EXPECT_EQ(m.front, 0) << "nothing on the chest";
        EXPECT_GT(m.uMin, 0.6f);
        EXPECT_LT(m.uMax, 0.9f);
    }
}

// Shirt 1 wears a 7: its lower strokes are the glyph's right-hand column. A camera behind a
// built character must see them on the right of the number, where a 7 has its stem.
TEST(KitArt, TheNumberReadsCorrectlyFromBehind) {
    const auto shirt = KitArt::Shirt(1);
    const Marks whole = NumberMarks(*shirt);
    const Marks stem = NumberMarks(*shirt, 0.08f, 0.5f);
    ASSERT_GT(stem.count, 0);
    const float numberCentre = 0.5f * (whole.uMin + whole.uMax);
    ASSERT_GT(stem.uMin, numberCentre) << "in the picture the stem is right of the centre";

    TestWorld world;
    CharacterArt::Parts parts;
    Ref<Camera> camera;
    world.Load([&](Scene& s) {
        parts = CharacterArt::Build(s.CreateObject("Player"));
        SceneObject& eye = s.CreateObject("Behind");
        eye.transform().localPosition = {0.f, 1.3f, -4.f};  // behind the player, who faces +z
        camera = &eye.AddComponent<Camera>();
    });
    world.Frame();
    const MeshRenderer* look = parts.shirt->GetComponent<MeshRenderer>();
    ASSERT_NE(look, nullptr);
    // Screen x of the torso's surface at the number's centre and at its stem, half-way up.
    auto screenX = [&](float u) {
        float best = std::numeric_limits<float>::max(), x = 0.f;
        for (const MeshVertex& v : look->mesh->vertices) {
            const float d = std::abs(v.uv.x - u) + std::abs(v.uv.y - 0.45f);
            if (d >= best) continue;
            best = d;
            x = camera->WorldToScreenPoint(parts.shirt->transform().TransformPoint(v.position)).x;
        }
        return x;
    };
    EXPECT_GT(screenX(stem.uMax), screenX(numberCentre) + 5.f) << "the stem shows on the viewer's right";
}
}  // namespace
