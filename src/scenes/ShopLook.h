#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "customization/ItemCategory.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "scenes/ShopContent.h"
#include "scenes/art/CharacterArt.h"

// The kit materials that every scene's models of a character wear, like the material assets of
// an editor: one shirt and one shorts material per character and one ball material, kept for the
// life of the process. The shop screens change their main textures; the menu's models, the
// level's shooter and cut-scene characters and the thrown balls wear the same materials, so the
// choice shows everywhere.
class ShopLook {
public:
    // Character c's materials (c from 0 to ShopContent::kMaxCharacters - 1; others wrap).
    [[nodiscard]] static std::shared_ptr<Material> ShirtMaterial(int c);
    [[nodiscard]] static std::shared_ptr<Material> ShortsMaterial(int c);
    [[nodiscard]] static std::shared_ptr<Material> BallMaterial();
    // The art of a category's items, by the face its buttons show: the texture of item `id`
    // (nullptr for a face without one), the shared material character c's models wear it on and
    // the copy of it on a built character (nullptr for none), and a built character's models of
    // it, one per item (empty for none).
    [[nodiscard]] static std::shared_ptr<Texture> ItemTexture(ItemCategory::Face face, int id);
    [[nodiscard]] static std::shared_ptr<Material> SharedMaterial(ItemCategory::Face face, int c);
    [[nodiscard]] static std::shared_ptr<Material> MaterialOn(const CharacterArt::Parts& parts,
                                                              ItemCategory::Face face);
    [[nodiscard]] static const std::vector<Ref<SceneObject>>& ModelsOn(const CharacterArt::Parts& parts,
                                                                       ItemCategory::Face face);
    // Gives a holder (a screen's character or ball) a category's items as the row's look says:
    // the material, a texture or a model per priced item (as many as there are models) and the
    // prices.
    template <class Owner>
    static void Stock(Owner& owner, const ItemCategory::Look<Owner>& look, const std::vector<int32_t>& prices,
                      ItemCategory::Face face, std::shared_ptr<Material> material,
                      const std::vector<Ref<SceneObject>>& models) {
        if (look.material) owner.*look.material = std::move(material);
        for (size_t s = 0; s < prices.size(); ++s) {
            if (look.textures) (owner.*look.textures).push_back(ItemTexture(face, static_cast<int>(s)));
            if (look.models && s < models.size()) (owner.*look.models).push_back(models[s]);
        }
        if (look.prices) owner.*look.prices = prices;
    }
    // The look of character c of the shop wearing its shared materials; an index outside the
    // shop (or an empty shop) gives the roster's look for it.
    [[nodiscard]] static CharacterArt::Look LookOf(const ShopContent& shop, int c);
    // Puts the worn shirt, shorts and ball (WornKit: the equipped "ShirtNo", "ShortNo", "BallNo"
    // when on sale and owned, else item 0, with a warning) on the shared materials of every
    // character.
    static void WearStored(const ShopContent& shop);
};
