#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/GamePlayWorld.h"

namespace {

struct Art {
    std::set<const Mesh*> meshes;
    std::set<const Texture*> textures;
    std::set<std::string> texturedBy;  // names of the objects whose texture is new
};

Art Collect(Scene& scene) {
    Art art;
    std::vector<MeshRenderer*> renderers;
    scene.FindObjectsOfType<MeshRenderer>(renderers, /*includeInactive*/ true);
    for (const MeshRenderer* r : renderers) {
        if (r->mesh && r->mesh->vertices.size() > 24) art.meshes.insert(r->mesh.get());
        if (r->material && r->material->mainTexture) art.textures.insert(r->material->mainTexture.get());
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
    for (const Texture* t : again.textures)
        EXPECT_TRUE(first.textures.count(t)) << "a texture was painted again";
    for (const Mesh* m : again.meshes) EXPECT_TRUE(first.meshes.count(m)) << "a mesh was modelled again";
}

}  // namespace
