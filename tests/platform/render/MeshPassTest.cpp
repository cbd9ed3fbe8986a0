/*
 * Builds a small scene of boxes in the offscreen renderer's world, has a separate MeshPass collect
 * it, and compares the names in its opaque list with a hand-written order. Nothing is drawn or
 * read back; only the order of the list is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/MeshPass.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenRendererFixture.h"

namespace {

using MeshPassTest = OffscreenRendererFixture;

TEST_F(MeshPassTest, OpaqueMeshesSharingAPictureAreDrawnTogetherInTheirSortingOrder) {
    const auto courtWood = Texture::Solid({0.8f, 0.6f, 0.3f, 1.f});
    const auto shirt = Texture::Solid({1.f, 0.f, 0.f, 1.f});
    struct Placed {
        std::string name;
        float distance;
        std::shared_ptr<Texture> picture;  // null: plain colour
        // Outranks distance: "backdrop" at 9 with -1 comes first, and "overlay" at 0.5 with 1
        // comes last, each apart from the meshes sharing its picture.
        int sortingOrder = 0;
    };
    // Pictures alternate with depth, so sorting by distance alone would give floor, shirt, floor
    // and fail.
    const std::vector<Placed> placed = {
        {"floor near", 1.f, courtWood},   {"shirt near", 2.f, shirt},  {"floor far", 3.f, courtWood},
        {"plain near", 4.f, nullptr},     {"shirt far", 5.f, shirt},   {"plain far", 6.f, nullptr},
        {"backdrop", 9.f, courtWood, -1}, {"overlay", 0.5f, shirt, 1},
    };
    world.Load([&](Scene& s) {
        for (const Placed& p : placed) {
            SceneObject& o = s.CreateObject(p.name);
            o.transform().localPosition = {0.f, 0.f, p.distance};
            // A new material per box, so only the shared texture pointer can group them.
            auto material = Material::Create({1.f, 1.f, 1.f, 1.f});
            material->mainTexture = p.picture;
            o.AddComponent<MeshRenderer>(Mesh::Box(), material).sortingOrder = p.sortingOrder;
        }
    });
    std::string error;
    MeshPass pass(GlContextToken::Make(), error);
    ASSERT_TRUE(error.empty()) << error;
    // Measured from the origin, each box's z is its distance.
    pass.Collect(world.engine().scenes(), glm::vec3(0.f));

    std::vector<std::string> order;
    for (const MeshPass::Draw& d : pass.opaque()) order.push_back(d.renderer->gameObject().name);
    // Each picture's batch comes where its nearest mesh would; near to far inside it.
    const std::vector<std::string> expected = {"backdrop",  "floor near", "floor far", "shirt near",
                                               "shirt far", "plain near", "plain far", "overlay"};
    EXPECT_EQ(order, expected);
}

}  // namespace
