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
