#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "scenes/ShopContent.h"
#include "scenes/art/CharacterArt.h"

class Scene;
class SceneObject;

// The 3D models the shop screens act on, standing on the menu's podium in front of its camera.
// Each screen has its own set under one root object that is shown while the screen is open. The
// kit and ball screen's set (the menu's `Characters` display) wears the shared kit materials of
// ShopLook, which the level wears too; the other screens dress their own copies.
struct ShopStage {
    Ref<SceneObject> root;
    Ref<SceneObject> spot;  // where a carousel places the character it shows
    std::vector<CharacterArt::Parts> characters;
    std::shared_ptr<Material> ball;
    Ref<SceneObject> ballModel;

    // One model per shop character (only `shown` active) and a ball beside them, under a new
    // root object `name` that starts hidden. With `sharedKit` the models wear ShopLook's shared
    // materials, else fresh ones in kit 0 (or, per model, `shirts[i]`).
    static ShopStage Build(Scene& scene, const std::string& name, const ShopContent& shop, bool sharedKit,
                           int shown = 0);
    // The item selector's models: one per selector item, its character's look in its shirt.
    static ShopStage BuildSelector(Scene& scene, const std::string& name, const ShopContent& shop);
};
