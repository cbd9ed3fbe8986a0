/*
 * Holds one process-wide set of kit and ball materials and hands out shared pointers to it, so
 * changing a material's main texture reaches every model that holds it. The set is made on first
 * use, with the kit on item 0; WearStored later swaps textures and leaves the material objects in
 * place. OwnKit stands apart and makes new materials on each call.
 */
#include "scenes/ShopLook.h"

#include <array>
#include <string>

#include "gameplay/WornKit.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/KitArt.h"

namespace {
constexpr int kSlots = ShopContent::kMaxCharacters;

int Slot(int c) {
    // In C++ % keeps the sign of the left side, hence the second step: -1 gives -1, then 9, and
    // stays 9, while 12 gives 2.
    return ((c % kSlots) + kSlots) % kSlots;
}

// The kit categories worn as a texture, whose materials every character shares.
bool SharedKit(const ItemCategory& c) {
    return c.kit && KitArt::Item(c.kind).texture;
}

// Entries for categories not worn as a texture stay null, and SharedMaterial returns that null to
// its caller.
struct Wardrobe {
    std::array<std::array<std::shared_ptr<Material>, ItemCategory::kCount>, kSlots> kit;  // by character
    std::shared_ptr<Material> ball;
};

Wardrobe& Shared() {
    static Wardrobe w = [] {
        Wardrobe made;
        for (int c = 0; c < kSlots; ++c)
            for (const ItemCategory& row : ItemCategory::All()) {
                const KitArt::ItemLook& art = KitArt::Item(row.kind);
                if (SharedKit(row))
                    made.kit[c][ItemCategory::Index(row.kind)] =
                        Material::Create(glm::vec4(1.f), art.texture(0), art.material + std::to_string(c));
            }
        made.ball = BallArt::NewMaterial();
        return made;
    }();
    return w;
}
}  // namespace

std::shared_ptr<Material> ShopLook::ShirtMaterial(int c) {
    return SharedMaterial(ItemCategory::Kind::Shirt, c);
}
std::shared_ptr<Material> ShopLook::ShortsMaterial(int c) {
    return SharedMaterial(ItemCategory::Kind::Short, c);
}
std::shared_ptr<Material> ShopLook::BallMaterial() {
    return Shared().ball;
}

std::shared_ptr<Material> ShopLook::SharedMaterial(ItemCategory::Kind kind, int c) {
    if (ItemCategory::Of(kind).holder == ItemCategory::Holder::Shop) return BallMaterial();
    return Shared().kit[Slot(c)][ItemCategory::Index(kind)];
}

CharacterArt::KitMaterials ShopLook::OwnKit(int id) {
    CharacterArt::KitMaterials kit;
    for (const ItemCategory& row : ItemCategory::All()) {
        const KitArt::ItemLook& art = KitArt::Item(row.kind);
        if (SharedKit(row))
            kit[ItemCategory::Index(row.kind)] =
                Material::Create(glm::vec4(1.f), art.texture(id), art.material);
    }
    return kit;
}

std::shared_ptr<Material> ShopLook::MaterialOn(const CharacterArt::Parts& parts, ItemCategory::Kind kind) {
    return parts.kit[ItemCategory::Index(kind)];
}

const std::vector<Ref<SceneObject>>& ShopLook::ModelsOn(const CharacterArt::Parts& parts,
                                                        ItemCategory::Kind kind) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::vector<Ref<SceneObject>> kNone;
    const auto models = KitArt::Item(kind).models;
    return models ? parts.*models : kNone;
}

CharacterArt::Look ShopLook::LookOf(const ShopContent& shop, int c) {
    CharacterArt::Look look = c >= 0 && c < static_cast<int>(shop.characters.size())
                                  ? shop.characters[static_cast<size_t>(c)].look
                                  : CharacterArt::RosterLook(c);
    // Set for both kinds of look: in a shop of three, character 12 gets the roster's look with the
    // materials of slot 2.
    look.kit = Shared().kit[Slot(c)];
    return look;
}

void ShopLook::WearStored(const ShopContent& shop) {
    // An empty shop leaves the materials' textures as they are.
    if (shop.empty()) return;
    // Each character's kit, then what all share; WornKit warns in this order.
    for (size_t c = 0; c < shop.characters.size(); ++c)
        for (const ItemCategory& row : ItemCategory::All())
            if (SharedKit(row))
                SharedMaterial(row.kind, static_cast<int>(c))->mainTexture = KitArt::Item(row.kind).texture(
                    WornKit::Of(row.kind, static_cast<int>((shop.characters[c].*row.kitPrices).size())));
    // One write per category is enough here. The 0 is a mere filler, as SharedMaterial ignores the
    // character for a category the shop holds.
    for (const ItemCategory& row : ItemCategory::All())
        if (row.shopPrices && KitArt::Item(row.kind).texture)
            SharedMaterial(row.kind, 0)->mainTexture = KitArt::Item(row.kind).texture(
                WornKit::Of(row.kind, static_cast<int>((shop.*row.shopPrices).size())));
}
