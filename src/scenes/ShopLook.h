#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "customization/ItemCategory.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "scenes/ShopContent.h"
#include "scenes/art/CharacterArt.h"
#include "scenes/art/KitArt.h"

// The kit materials that every scene's models of a character wear, like the material assets of
// an editor: a material per character for each kit category worn as a texture (shirt, shorts)
// and one ball material, kept for the life of the process. The shop screens change their main textures; the
// menu's models, the level's shooter and cut-scene characters and the thrown balls wear the same materials,
// so the choice shows everywhere.
class ShopLook {
public:
    // Character c's materials (c from 0 to ShopContent::kMaxCharacters - 1; others wrap).
    [[nodiscard]] static std::shared_ptr<Material> ShirtMaterial(int c);
    [[nodiscard]] static std::shared_ptr<Material> ShortsMaterial(int c);
    [[nodiscard]] static std::shared_ptr<Material> BallMaterial();
    // The shared material of a category's items (KitArt's item table says which are textures):
    // character c's for the kit, the ball's for a category held once for all, else nullptr.
    [[nodiscard]] static std::shared_ptr<Material> SharedMaterial(ItemCategory::Kind kind, int c);
    // A kit of its own, shared with nobody: a material per kit category worn as a texture, on
    // item `id` of each.
    [[nodiscard]] static CharacterArt::KitMaterials OwnKit(int id);
    // A built character's copy of a category's material (nullptr for none) and its models of the
    // category, one per item (empty for none).
    [[nodiscard]] static std::shared_ptr<Material> MaterialOn(const CharacterArt::Parts& parts,
                                                              ItemCategory::Kind kind);
    [[nodiscard]] static const std::vector<Ref<SceneObject>>& ModelsOn(const CharacterArt::Parts& parts,
                                                                       ItemCategory::Kind kind);
    // Gives a holder (a screen's character or ball) a category's items as the row's look says:
    // the material, the art's texture or a model per priced item (as many as there are models)
    // and the prices.
    template <class Owner>
    static void Stock(Owner& owner, const ItemCategory::Look<Owner>& look, ItemCategory::Kind kind,
                      const std::vector<int32_t>& prices, std::shared_ptr<Material> material,
                      const std::vector<Ref<SceneObject>>& models) {
        const auto on = ItemCategory::On(owner, look, kind);
        if (material) on.material = std::move(material);
        const auto texture = KitArt::Item(kind).texture;
        for (size_t s = 0; s < prices.size(); ++s) {
            if (texture) on.textures.push_back(texture(static_cast<int>(s)));
            if (s < models.size()) on.models.push_back(models[s]);
        }
        on.prices = prices;
    }
    // The look of character c of the shop wearing its shared materials; an index outside the
    // shop (or an empty shop) gives the roster's look for it.
    [[nodiscard]] static CharacterArt::Look LookOf(const ShopContent& shop, int c);
    // Puts the worn kit and ball (WornKit: the equipped "ShirtNo", "ShortNo", "BallNo" when on
    // sale and owned, else item 0, with a warning) on the shared materials of every character.
    static void WearStored(const ShopContent& shop);
};
