#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "customization/ItemCategory.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

class SceneObject;

// The basketball of the kit and ball screen: the footer of the ball tab, the one ball material
// whose main texture the screen swaps, and one texture and price per ball id. A category held
// once for all with no field here keeps its lists in `held` (see ItemCategory).
struct Ball {
    int32_t Ball_Price = 0;  // not read by the screen
    Ref<SceneObject> Ball_Footer;
    Ref<SceneObject> Ball_Skin_Footer;  // not read by the screen
    std::shared_ptr<Material> BallMat;
    std::vector<std::shared_ptr<Texture>> BallTex;
    std::vector<int32_t> Ball_Skin_Price;
    ItemCategory::HeldSlots held;
};
