#include "scenes/ShopLook.h"

#include <array>
#include <string>

#include "gameplay/WornKit.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/KitArt.h"

namespace {
constexpr int kSlots = ShopContent::kMaxCharacters;

int Slot(int c) {
    return ((c % kSlots) + kSlots) % kSlots;
}

struct Wardrobe {
    std::array<std::shared_ptr<Material>, kSlots> shirts, shorts;
    std::shared_ptr<Material> ball;
};

Wardrobe& Shared() {
    static Wardrobe w = [] {
        Wardrobe made;
        for (int c = 0; c < kSlots; ++c) {
            made.shirts[c] = Material::Create(glm::vec4(1.f), KitArt::Shirt(0), "Shirt" + std::to_string(c));
            made.shorts[c] = Material::Create(glm::vec4(1.f), KitArt::Shorts(0), "Short" + std::to_string(c));
        }
        made.ball = BallArt::NewMaterial();
        return made;
    }();
    return w;
}
}  // namespace

std::shared_ptr<Material> ShopLook::ShirtMaterial(int c) {
    return Shared().shirts[Slot(c)];
}
std::shared_ptr<Material> ShopLook::ShortsMaterial(int c) {
    return Shared().shorts[Slot(c)];
}
std::shared_ptr<Material> ShopLook::BallMaterial() {
    return Shared().ball;
}

std::shared_ptr<Texture> ShopLook::ItemTexture(ItemCategory::Face face, int id) {
    using F = ItemCategory::Face;
    switch (face) {
        case F::ShirtSwatch:
            return KitArt::Shirt(id);
        case F::ShortsSwatch:
            return KitArt::Shorts(id);
        case F::BallSwatch:
            return BallArt::Skin(id);
        case F::Name:
        case F::ShoeColour:
            break;
    }
    return nullptr;
}

std::shared_ptr<Material> ShopLook::SharedMaterial(ItemCategory::Face face, int c) {
    using F = ItemCategory::Face;
    if (face == F::ShirtSwatch) return ShirtMaterial(c);
    if (face == F::ShortsSwatch) return ShortsMaterial(c);
    if (face == F::BallSwatch) return BallMaterial();
    return nullptr;
}

std::shared_ptr<Material> ShopLook::MaterialOn(const CharacterArt::Parts& parts, ItemCategory::Face face) {
    using F = ItemCategory::Face;
    if (face == F::ShirtSwatch) return parts.shirtMaterial;
    if (face == F::ShortsSwatch) return parts.shortsMaterial;
    return nullptr;
}

const std::vector<Ref<SceneObject>>& ShopLook::ModelsOn(const CharacterArt::Parts& parts,
                                                        ItemCategory::Face face) {
    static const std::vector<Ref<SceneObject>> kNone;
    return face == ItemCategory::Face::ShoeColour ? parts.shoes : kNone;
}

CharacterArt::Look ShopLook::LookOf(const ShopContent& shop, int c) {
    CharacterArt::Look look = c >= 0 && c < static_cast<int>(shop.characters.size())
                                  ? shop.characters[static_cast<size_t>(c)].look
                                  : CharacterArt::RosterLook(c);
    look.shirt = ShirtMaterial(c);
    look.shorts = ShortsMaterial(c);
    return look;
}

void ShopLook::WearStored(const ShopContent& shop) {
    if (shop.empty()) return;
    using Category = WornKit::Category;
    for (size_t c = 0; c < shop.characters.size(); ++c) {
        const auto& character = shop.characters[c];
        const int i = static_cast<int>(c);
        ShirtMaterial(i)->mainTexture =
            KitArt::Shirt(WornKit::Of(Category::Shirt, static_cast<int>(character.shirts.size())));
        ShortsMaterial(i)->mainTexture =
            KitArt::Shorts(WornKit::Of(Category::Short, static_cast<int>(character.shorts.size())));
    }
    BallMaterial()->mainTexture =
        BallArt::Skin(WornKit::Of(Category::Ball, static_cast<int>(shop.balls.size())));
}
