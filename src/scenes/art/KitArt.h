#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "customization/ItemCategory.h"
#include "platform/render/Texture.h"
#include "scenes/art/CharacterArt.h"

class SceneObject;

// The team kits players wear, painted by code: shirts (a body colour, trim, side panels, a tonal
// pattern of pinstripes, hoops or a chest band, and a number on the back) and shorts (a colour
// with one or two side stripes or a hem band), several of each for the shop, and shoe models that
// differ in cut (low, high-top, runner, boot) as well as colour. Textures are made once and shared.
// It also keeps the art of every shop item category in one table (`Item`), the ball's skins too.
class KitArt {
public:
    // The art of one item category: how many items it paints, what an item looks like and what
    // an item button shows of it, and the models a built character carries of it. The shop's
    // screens, their builders, the shared kit materials and the characters (a kit category's
    // material, see CharacterArt::Parts::kit) all read this row.
    struct ItemLook {
        ItemCategory::Kind kind;
        int count;  // items painted (0: none, the characters are built by CharacterArt)
        // Worn as a texture: item id's texture (ids wrap; nullptr: not a texture), the name of
        // the material a character wears it on, and the part of it an item button shows as a
        // swatch (u, v from the bottom-left, as meshes map it).
        std::shared_ptr<Texture> (*texture)(int id) = nullptr;
        const char* material = "";
        glm::vec2 swatchMin{0.f}, swatchMax{1.f};
        // Or shown on a button as a colour with a caption (the shoes' cut).
        glm::vec4 (*colour)(int id) = nullptr;
        const char* (*caption)(int id) = nullptr;
        // The models a built character carries of it, one per item (nullptr: none).
        std::vector<Ref<SceneObject>> CharacterArt::Parts::*models = nullptr;
    };
    // The art of a category.
    [[nodiscard]] static const ItemLook& Item(ItemCategory::Kind kind);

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
