#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customization/ItemCategory.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

class SceneObject;

// One character of the kit and ball screen, as the scene sets it up: its menu model, price,
// the footers of the character and kit tabs, and its kit lists. A shirt, shorts or shoe id is the
// position in these lists; the price lists run parallel to the texture and model lists. A category
// with no field here keeps its lists in `held` (see ItemCategory).
struct Player {
    std::string Name;
    Ref<SceneObject> Character;
    int32_t Player_Price = 0;
    Ref<SceneObject> Player_Footer;
    Ref<SceneObject> Player_Skin_Footer;
    std::shared_ptr<Material> Shirt;
    std::vector<std::shared_ptr<Texture>> ShirtTex;
    std::vector<int32_t> Shirt_Price;
    std::shared_ptr<Material> Short;
    std::vector<std::shared_ptr<Texture>> ShortTex;
    std::vector<int32_t> Short_Price;
    std::vector<Ref<SceneObject>> Shoe;
    std::vector<int32_t> Shoe_Price;
    ItemCategory::HeldSlots held;
};
