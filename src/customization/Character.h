#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "customization/ItemCategory.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

class SceneObject;

// One character of a carousel: its model and price. The skin shops also give it the kit the
// shop dresses it in: shirt and shorts materials with one texture per id, and one shoe model per
// id of which `shoe` is the one worn. The plain carousel leaves the kit fields empty. A category
// with no field here keeps its kit in `held` (see ItemCategory).
struct Character {
    Ref<SceneObject> model;
    int32_t price = 0;
    std::shared_ptr<Material> shirtMaterial;
    std::vector<std::shared_ptr<Texture>> shirtTexture;
    std::shared_ptr<Material> shortMaterial;
    std::vector<std::shared_ptr<Texture>> shortTexture;
    Ref<SceneObject> shoe;
    std::vector<Ref<SceneObject>> shoeMesh;
    ItemCategory::HeldSlots held;
};
