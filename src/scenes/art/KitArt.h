#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

class SceneObject;

// The team kits players wear, painted by code: shirts (a body colour, trim, side panels, a tonal
// pattern of pinstripes, hoops or a chest band, and a number on the back) and shorts (a colour
// with one or two side stripes or a hem band), several of each for the shop, and shoe models that
// differ in cut (low, high-top, runner, boot) as well as colour. Textures are made once and shared.
class KitArt {
public:
    static constexpr int kShirtCount = 6;
    static constexpr int kShortsCount = 6;
    static constexpr int kShoeCount = 4;

    // Ids wrap round.
    [[nodiscard]] static std::shared_ptr<Texture> Shirt(int id);
    [[nodiscard]] static std::shared_ptr<Texture> Shorts(int id);
    [[nodiscard]] static glm::vec4 ShoeColor(int id);
    // The cut of shoe model `id` in a word for the shops: "LOW", "HIGH", "RUN", "BOOT".
    [[nodiscard]] static const char* ShoeName(int id);
    // One shoe of model `id` (0..kShoeCount-1, others wrap) under a character's knee `parent`,
    // its sole 0.45 below the knee and its toe towards +z; the materials are shared per id.
    static SceneObject& BuildShoe(SceneObject& parent, int id, const std::string& name);
    [[nodiscard]] static std::vector<std::shared_ptr<Texture>> Shirts();
    [[nodiscard]] static std::vector<std::shared_ptr<Texture>> AllShorts();
};
