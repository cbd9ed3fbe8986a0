#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/SceneCatalog.h"
#include "support/GamePlayWorld.h"

namespace {

// Held, not just seen: art the first load made must stay alive, or its address could come back
// as the second load's new art.
struct Art {
    std::map<std::shared_ptr<const Mesh>, std::string> meshes;  // with the name of an object wearing it
    std::map<std::shared_ptr<const Texture>, std::string> textures;
    std::map<std::shared_ptr<const Sprite>, std::string> pictures;  // the UI's pixel pictures
};

Art Collect(Scene& scene) {
    Art art;
    std::vector<MeshRenderer*> renderers;
    scene.FindObjectsOfType<MeshRenderer>(renderers, /*includeInactive*/ true);
    for (const MeshRenderer* r : renderers) {
        const std::string& name = r->gameObject().name;
        if (r->mesh && r->mesh->vertices.size() > 24) art.meshes.emplace(r->mesh, name);
        if (r->material && r->material->mainTexture) art.textures.emplace(r->material->mainTexture, name);
    }
    std::vector<Image*> images;
    scene.FindObjectsOfType<Image>(images, /*includeInactive*/ true);
    for (const Image* i : images)
        if (i->sprite && i->sprite->hasPixels()) art.pictures.emplace(i->sprite, i->gameObject().name);
    return art;
}

// Retry and Next load the level again, and every round ends back in the menu or at the wheel:
// the objects are built anew, but every texture, every mesh bigger than a box and every UI
// picture with pixels comes from the first load (art painted or modelled again shows up as a
// pointer the first load did not have).
TEST(ArtReuse, LoadingASceneAgainMakesNoArtAgain) {
    for (const int scene : {SceneCatalog::kLevel, SceneCatalog::kMainMenu, SceneCatalog::kSpinWheel}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        GamePlayWorld game;
        game.Start(1);
        game.engine().scenes().LoadSceneNow(scene);
        const Art first = Collect(game.world().scene());
        ASSERT_FALSE(first.textures.empty() && first.pictures.empty());
        game.engine().scenes().LoadSceneNow(scene);
        const Art again = Collect(game.world().scene());
        for (const auto& [t, name] : again.textures)
            EXPECT_TRUE(first.textures.count(t)) << name << "'s texture";
        for (const auto& [m, name] : again.meshes) EXPECT_TRUE(first.meshes.count(m)) << name << "'s mesh";
        for (const auto& [p, name] : again.pictures)
            EXPECT_TRUE(first.pictures.count(p)) << name << "'s picture";
    }
}

}  // namespace
