/*
 * Supplies the pieces the shop screens share: hidden full-canvas panels, titles, tabs, price
 * badges, the cash dialogue, item swatches and price lists. The widget makers build on UiKit and
 * return references for the caller to wire up or update. Swatches come from an item's texture:
 * SwatchOf looks up the category's art, Swatch keeps the results in a cache, and CutSwatch samples
 * the pixels when a new picture is needed.
 */
#include "scenes/menu/ShopWidgets.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/ShopContent.h"
#include "scenes/UiKit.h"
#include "scenes/art/ArtCache.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/KitArt.h"

// The panel starts inactive, so whatever a builder adds to it stays out of sight until the panel
// is activated.
SceneObject& ShopWidgets::Screen(SceneObject& canvas, const std::string& name) {
    SceneObject& panel = UiKit::Fill(canvas, name);
    panel.SetActive(false);
    return panel;
}

Text& ShopWidgets::Title(SceneObject& panel, const std::string& name, const std::string& text) {
    return UiKit::Label(panel, name, {0, 168, 540, 44}, text, 34, Palette::Gold, UiKit::Bold);
}

Button& ShopWidgets::Tab(SceneObject& parent, const std::string& name, UiRect r, const std::string& caption,
                         std::function<void()> onClick, int fontSize) {
    SceneObject& o = UiKit::Box(parent, name, r);
    Image& face = UiKit::Paint(o, Palette::CardLight);
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &face;
    // The marker first, so it is the tab's first child.
    UiKit::Paint(UiKit::Box(o, "Marker", {6, r.height - 7, r.width - 12, 5}), Palette::Gold, false);
    // Hides the marker by position, which holds only while nothing is added to the tab before it.
    o.GetChild(0)->SetActive(false);
    UiKit::Label(o, "Caption", {0, 0, r.width, r.height - 4}, caption, fontSize, Palette::White, UiKit::Bold);
    // The shop's handlers play the click themselves.
    UiKit::OnClick(button, std::move(onClick), UiKit::ClickSound::ByHandler);
    return button;
}

// Gives item i of n its offset and its size along a row. Items keep `step` between their starts
// until n of them would overrun `room`, then close up evenly. With n = 5, room = 480, step = 120
// and gap = 8 they stand 480 / 5 = 96 apart, so item 2 starts at 192 and is 88 wide. An n of zero
// takes `step` and avoids the division.
ShopWidgets::Place ShopWidgets::Spread(int i, int n, float room, float step, float gap) {
    const float apart = n > 0 ? std::min(step, room / static_cast<float>(n)) : step;
    return {static_cast<float>(i) * apart, apart - gap};
}

// The icon is a square 4 inside the badge and the text takes the rest. At 150 by 56 the icon is
// 48, and the text starts at 56 and is 150 - 48 - 12 = 90 wide, ending 4 short of the right edge.
// The returned text reads "0" until the caller sets it.
Text& ShopWidgets::PriceBadge(SceneObject& parent, const std::string& name, UiRect r) {
    SceneObject& badge = UiKit::Box(parent, name + "Badge", r);
    UiKit::Paint(badge, Palette::HudBack, false);
    const float icon = r.height - 8.f;
    UiKit::Icon(badge, "Cash", {4, 4, icon, icon}, IconArt::kCash);
    return UiKit::Label(badge, name, {icon + 8, 0, r.width - icon - 12, r.height}, "0", 24, Palette::Gold,
                        UiKit::Bold, TextAnchor::MiddleLeft);
}

std::shared_ptr<Sprite> ShopWidgets::Swatch(const std::string& name, const std::shared_ptr<Texture>& texture,
                                            glm::vec2 uvMin, glm::vec2 uvMax, int width, int height) {
    // The key holds the texture, so its address cannot come back as another picture's.
    using Key = std::tuple<std::string, std::shared_ptr<Texture>, float, float, float, float, int, int>;
    // One cache serves all callers, so the key has to list every input that shapes the sprite.
    // `texture` must not be null, since cutting dereferences it.
    static ArtCache<Key, Sprite> cut;
    return cut.Get({name, texture, uvMin.x, uvMin.y, uvMax.x, uvMax.y, width, height},
                   [&] { return CutSwatch(name, *texture, uvMin, uvMax, width, height); });
}

// Copies a UV rectangle of the texture into a new RGBA sprite, taking the nearest texel for each
// pixel without blending.
std::shared_ptr<Sprite> ShopWidgets::CutSwatch(const std::string& name, const Texture& texture,
                                               glm::vec2 uvMin, glm::vec2 uvMax, int width, int height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->width = width;
    sprite->height = height;
    sprite->pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The added 0.5 samples at the pixel's centre, so both edges of the rectangle are
            // treated alike.
            const float u = uvMin.x + (uvMax.x - uvMin.x) * (x + 0.5f) / width;
            // Sprite rows run down while v runs up, so row 0 reads near uvMax.y. For a full 0 to 1
            // range, 32 sprite rows and a 64-row texture, y = 0 gives v = 0.984375, and (1 - v) *
            // 64 picks texture row 1.
            const float v = uvMax.y - (uvMax.y - uvMin.y) * (y + 0.5f) / height;
            // The clamp keeps a coordinate of exactly 1, which would land one past the last texel,
            // inside the texture.
            const int tx = std::clamp(static_cast<int>(u * texture.width()), 0, texture.width() - 1);
            const int ty =
                std::clamp(static_cast<int>((1.f - v) * texture.height()), 0, texture.height() - 1);
            const glm::vec4 c = texture.GetPixel(tx, ty);
            uint8_t* p = &sprite->pixels[(static_cast<size_t>(y) * width + x) * 4];
            // Clamping first keeps the value within a byte, and the 0.5 rounds to the nearest: 0.5
            // becomes 128 and 1.0 becomes 255.
            for (int k = 0; k < 4; ++k)
                p[k] = static_cast<uint8_t>(std::clamp(c[k], 0.f, 1.f) * 255.f + 0.5f);
        }
    return sprite;
}

// OK gets no handler here. The caller must bind one that hides the returned root, as RosterPanel
// does.
ShopWidgets::CashDialog ShopWidgets::NotEnoughCash(SceneObject& panel, const std::string& name,
                                                   const std::string& okName, const std::string& text) {
    const UiKit::Dialog dialog = UiKit::MakeDialog(panel, name, {60, 330, 420, 300}, "NOT ENOUGH CASH");
    UiKit::Icon(dialog.card, "Icon", {170, 76, 80, 80}, IconArt::kCash);
    UiKit::Label(dialog.card, "Text", {20, 160, 380, 40}, text, 22);
    Button& ok = UiKit::MakeButton(dialog.card, okName, {130, 216, 160, 64}, "OK", Palette::Orange, 28);
    dialog.root.SetActive(false);
    return {dialog.root, ok};
}

// Returns null for a category whose art has no texture function, so callers must allow for an item
// without a swatch.
std::shared_ptr<Sprite> ShopWidgets::SwatchOf(ItemCategory::Kind kind, const std::string& name, int id) {
    const KitArt::ItemLook& art = KitArt::Item(kind);
    if (!art.texture) return nullptr;
    return Swatch(name, art.texture(id), art.swatchMin, art.swatchMax, 32, 32);
}

// Picks the price list by what the category's row points to: first a per-character kit list, read
// from the first character only, then a list of the shop itself, and failing both, one price per
// character in shop order.
std::vector<int32_t> ShopWidgets::PricesOf(const ShopContent& shop, ItemCategory::Kind kind) {
    // Stands in for the first character of an empty shop, so `first` always refers to a living
    // object.
    static const ShopContent::Character kNone;
    const ShopContent::Character& first = shop.characters.empty() ? kNone : shop.characters.front();
    const ItemCategory& row = ItemCategory::Of(kind);
    if (row.kitPrices) return first.*row.kitPrices;
    if (row.shopPrices) return shop.*row.shopPrices;
    std::vector<int32_t> prices;
    for (const ShopContent::Character& c : shop.characters) prices.push_back(c.price);
    return prices;
}
