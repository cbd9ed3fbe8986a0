#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/GamePlayWorld.h"

namespace {

struct Art {
    std::map<const Mesh*, std::string> meshes;  // with the name of an object wearing it
    std::map<const Texture*, std::string> textures;
};

Art Collect(Scene& scene) {
    Art art;
    std::vector<MeshRenderer*> renderers;
    scene.FindObjectsOfType<MeshRenderer>(renderers, /*includeInactive*/ true);
    for (const MeshRenderer* r : renderers) {
        const std::string& name = r->gameObject().name;
        if (r->mesh && r->mesh->vertices.size() > 24) art.meshes.emplace(r->mesh.get(), name);
        if (r->material && r->material->mainTexture)
            art.textures.emplace(r->material->mainTexture.get(), name);
    }
    return art;
}

// Retry and Next load the level again: its objects are built anew, but every texture and every
// mesh bigger than a box comes from the first load (a texture painted or a mesh modelled again
// shows up as a pointer the first load did not have).
TEST(ArtReuse, LoadingTheLevelAgainMakesNoTextureOrModelAgain) {
    GamePlayWorld game;
    game.Start(1);
    const Art first = Collect(game.world().scene());
    ASSERT_FALSE(first.textures.empty());
    game.engine().scenes().LoadSceneNow(1);
    const Art again = Collect(game.world().scene());
    for (const auto& [t, name] : again.textures) EXPECT_TRUE(first.textures.count(t)) << name << "'s texture";
    for (const auto& [m, name] : again.meshes) EXPECT_TRUE(first.meshes.count(m)) << name << "'s mesh";
}

}  // namespace
