#pragma once

#include <memory>

#include "platform/render/Material.h"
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
    // The look of character c of the shop wearing its shared materials; an index outside the
    // shop (or an empty shop) gives the roster's look for it.
    [[nodiscard]] static CharacterArt::Look LookOf(const ShopContent& shop, int c);
    // Puts the worn shirt, shorts and ball (WornKit: the equipped "ShirtNo", "ShortNo", "BallNo"
    // when on sale and owned, else item 0, with a warning) on the shared materials of every
    // character.
    static void WearStored(const ShopContent& shop);
};
