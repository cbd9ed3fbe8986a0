/*
 * Assembles one character by running the art builder, hanging the worn-shoe component on the
 * model's root and then choosing the animation set from the mood. The three steps share the parts
 * the art builder returns, so it has to run first, and the caller gets the root back as a
 * reference.
 */
#include "scenes/PlayerModel.h"

#include "gameplay/WornShoe.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "scenes/ShopLook.h"
#include "scenes/art/CharacterArt.h"
#include "scenes/art/KitArt.h"
#include "scenes/art/ShoePairs.h"

glm::vec4 PlayerModel::ShirtColour(int character) {
    static const glm::vec4 kColours[] = {{0.85f, 0.2f, 0.2f, 1.f},
                                         {0.2f, 0.45f, 0.9f, 1.f},
                                         {0.2f, 0.7f, 0.35f, 1.f},
                                         {0.95f, 0.75f, 0.15f, 1.f}};
    // The double modulo keeps negative numbers in range: -1 % 4 is -1 in C++, plus 4 is 3, so -1
    // takes the last colour, while 5 wraps to 1.
    return kColours[((character % kCharacters) + kCharacters) % kCharacters];
}

int PlayerModel::CharacterCount(const ShopContent& shop) {
    return shop.empty() ? kCharacters : static_cast<int>(shop.characters.size());
}

SceneObject& PlayerModel::Build(SceneObject& parent, const std::string& name, const ShopContent& shop,
                                int character, Mood mood) {
    // The shop's players from primitives, in the kit the shop put on their shared materials and
    // the worn shoe, with the animator the launcher's "jump" and "shoot" (or the cut-scene's mood) drive.
    const CharacterArt::Parts parts =
        CharacterArt::Build(parent, ShopLook::LookOf(shop, character), name.c_str());
    auto& shoes = parts.root->AddComponent<WornShoe>();
    shoes.shoe = parts.shoes;
    // A root without ShoePairs adds nothing here; otherwise only the right half of each pair is
    // handed on.
    if (const auto* pairs = parts.root->GetComponent<ShoePairs>())
        for (const auto& [left, right] : pairs->pairs) shoes.pairedShoe.push_back(right);
    // Play has no test of its own and falls through to Shooter, as would a mood added later.
    const auto performance = mood == Mood::Cheer ? CharacterArt::Performance::Celebrate
                             : mood == Mood::Sad ? CharacterArt::Performance::Disappointed
                                                 : CharacterArt::Performance::Shooter;
    CharacterArt::Animate(parts, performance);
    return *parts.root;
}
