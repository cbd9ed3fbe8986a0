#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/BallArt.h"
#include "support/TestWorld.h"

namespace {

// The rim round a ball is a light, unlit shell a little larger than the ball, drawn inside out:
// every triangle faces the centre, so only its far half shows round the ball's edge. Wound the
// usual way it would hide the ball behind a pale disc.
TEST(BallArt, TheRimIsALightShellTurnedInsideOutAroundTheBall) {
    TestWorld world;
    SceneObject* ball = nullptr;
    SceneObject* rim = nullptr;
    world.Load([&](Scene& s) {
        ball = &s.CreateObject("Ball");
        rim = &BallArt::AddRim(*ball, 0.12f);
    });
    EXPECT_EQ(rim->parent(), ball);
    EXPECT_EQ(rim->GetComponent<Collider>(), nullptr);
    const auto* renderer = rim->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh && renderer->material);
    EXPECT_TRUE(renderer->material->unlit);
    EXPECT_FALSE(renderer->material->doubleSided);
    const glm::vec4 c = renderer->material->color;
    EXPECT_GT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.85f);
    EXPECT_NEAR(rim->transform().lossyScale().x, 0.12f * BallArt::kRimScale, 1e-5f);
    EXPECT_GT(BallArt::kRimScale, 1.05f);
    EXPECT_LT(BallArt::kRimScale, 1.3f);

    // The sphere's own winding, against the shell's: opposite on every triangle.
    const Mesh& shell = *renderer->mesh;
    const auto sphere = Mesh::Sphere(1.f, 24, 16);
    ASSERT_EQ(shell.indices.size(), sphere->indices.size());
    int turned = 0;
    for (size_t i = 0; i + 2 < shell.indices.size(); i += 3) {
        auto facing = [i](const Mesh& m) {
            const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                            c = m.vertices[m.indices[i + 2]].position;
            return glm::dot(glm::cross(b - a, c - a), a + b + c);
        };
        const float s = facing(*sphere), r = facing(shell);
        if (std::abs(s) < 1e-9f) continue;  // a pole's sliver
        if ((s > 0.f) == (r > 0.f)) {
            ADD_FAILURE() << "triangle " << i / 3 << " of the rim faces out";
            break;
        }
        ++turned;
    }
    EXPECT_GT(turned, 0);
}

}  // namespace
