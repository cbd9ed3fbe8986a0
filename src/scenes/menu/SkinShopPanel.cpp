#include "scenes/menu/SkinShopPanel.h"

#include <string>

#include "customization/Customization.h"
#include "customization/Customize.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/ShopLook.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/KitArt.h"
#include "scenes/menu/GoldBurst.h"
#include "scenes/menu/ShopWidgets.h"

namespace {
// The rows under the podium, from the top: the locker's kit bar, the item lists, the carousel's
// price and buy row. The bar starts below the models' feet, so a shoe on preview stays in sight.
constexpr float kKitBarTop = 594.f, kListTop = 646.f, kCarouselRowTop = 760.f;

// A tab; returns its selected-state marker.
SceneObject& Tab(SceneObject& parent, const std::string& name, UiRect r, const std::string& caption,
                 std::function<void()> onClick) {
    // Relies on ShopWidgets::Tab adding the marker before any other child.
    return *ShopWidgets::Tab(parent, name, r, caption, std::move(onClick), 20).gameObject().GetChild(0);
}

// The shop component of a twin.
SkinShop& AddShop(SceneObject& panel, SkinShopPanel::Twin twin) {
    if (twin == SkinShopPanel::Twin::Customization) return panel.AddComponent<Customization>();
    return panel.AddComponent<Customize>();
}

// The characters of the carousel, dressed in their own copies of the kit, and the ball.
void Dress(SkinShop& shop, const ShopContent& content, const ShopStage& models) {
    for (size_t c = 0; c < content.characters.size(); ++c) {
        const CharacterArt::Parts& parts = models.characters[c];
        Character ch;
        ch.model = parts.root;
        ch.price = content.characters[c].price;
        for (const ItemCategory& row : ItemCategory::All())
            if (row.kitPrices)
                ShopLook::Stock(ch, row.onCharacter, row.kind, content.characters[c].*row.kitPrices,
                                ShopLook::MaterialOn(parts, row.kind), ShopLook::ModelsOn(parts, row.kind));
        ch.shoe = parts.shoeL;
        shop.characters.push_back(ch);
    }
    shop.characterTransform = models.spot;
    for (const ItemCategory& row : ItemCategory::All())
        if (row.shopPrices)
            ShopLook::Stock(shop, row.onShop, row.kind, content.*row.shopPrices, models.ball, {});
}

// STYLE's header, a tab per sold list (the list's number is what the shop stores) and the
// particle burst of every refresh.
void StyleTop(SceneObject& panel, const std::string& p, Customization& shop) {
    shop.headerText = ShopWidgets::Title(panel, p + "Header", "STYLE");
    const int n = static_cast<int>(ItemCategory::Sold().size());
    int i = 0;
    for (const ItemCategory& c : ItemCategory::Sold()) {
        const ShopWidgets::Place at = ShopWidgets::Spread(i++, n, 520, 130, 8);
        shop.headerSelectedButton.push_back(
            Tab(panel, p + c.word + "Tab", {14.f + at.x, 214, at.width, 50}, c.caption,
                ShopWidgets::CallWith(shop, &Customization::ToggleFooterPanel, c.listNumber())));
    }
    SceneObject& particle = panel.scene().CreateObject(p + "Particles");
    particle.transform().localPosition = {0.f, 1.2f, -0.8f};
    GoldBurst{.count = 30, .speed = 2.5f, .lifetime = 0.8f, .gravity = 0.4f}.AddTo(particle);
    particle.SetActive(false);
    shop.particle = particle;
}

// The LOCKER ROOM's header and tabs: KIT, each sold list off the kit, PLAYERS, and the kit bar
// with a tab per kit list, below the models' feet; the markers by tab number.
void LockerTop(SceneObject& panel, const std::string& p, Customize& shop) {
    ShopWidgets::Title(panel, p + "Header", "LOCKER ROOM");
    auto toggle = [&](int id) { return ShopWidgets::CallWith(shop, &Customize::TogglePanel, id); };
    std::vector<Ref<SceneObject>> markers(ItemCategory::All().size() + 1);
    int top = 0, kit = 0;
    auto topTab = [&](const std::string& name, const char* caption, int id) {
        markers[static_cast<size_t>(id)] =
            Tab(panel, p + name, {20.f + top++ * 170.f, 214, 160, 50}, caption, toggle(id));
    };
    topTab("KitTab", "KIT", 0);
    for (const ItemCategory& c : ItemCategory::Sold())
        if (!c.kit) topTab(std::string(c.word) + "Tab", c.caption, c.lockerTab);
    topTab("PlayerTab", "PLAYERS", ItemCategory::Of(ItemCategory::Kind::Character).lockerTab);
    SceneObject& bar = UiKit::Box(panel, p + "KitBar", {20, kKitBarTop, 500, 44});
    const int n = ShopWidgets::CountOf(ItemCategory::Sold(), [](const ItemCategory& c) { return c.kit; });
    for (const ItemCategory& c : ItemCategory::Sold())
        if (c.kit) {
            const ShopWidgets::Place at = ShopWidgets::Spread(kit++, n, 510, 170, 10);
            markers[static_cast<size_t>(c.lockerTab)] =
                Tab(bar, p + c.word + "Tab", {at.x, 0, at.width, 44}, c.caption, toggle(c.lockerTab));
        }
    shop.headerSelectedButton = markers;
    shop.kitsIconBar = bar;
}

// One item button of a list: the swatch (pressing it previews) over its three faces: the price
// (pressing it buys), EQUIP and EQUIPPED.
// Named "<stem>Item<id>"; its swatch "<stem><id>".
ItemButton ItemCell(SceneObject& list, const std::string& stem, SkinShop& shop, const ItemCategory& c, int id,
                    int32_t amount) {
    SceneObject& cell = UiKit::Box(list, stem + "Item" + std::to_string(id), {id * 86.f, 0, 76, 104});
    Button& preview = UiKit::MakeButton(cell, "Preview", {0, 0, 76, 64}, "", Palette::CardLight);
    const std::string swatchName = stem + std::to_string(id);
    // The art's swatch, or its colour; with its caption (the shoes' cut) over it.
    const KitArt::ItemLook& art = KitArt::Item(c.kind);
    std::shared_ptr<Sprite> swatch = ShopWidgets::SwatchOf(c.kind, swatchName, id);
    UiKit::Paint(UiKit::Box(preview.gameObject(), "Swatch", {8, 4, 60, 56}), Palette::White, false).sprite =
        swatch ? swatch : Sprite::Solid(swatchName, art.colour ? art.colour(id) : Palette::White);
    if (art.caption)
        UiKit::Label(preview.gameObject(), "Cut", {0, 40, 76, 24}, art.caption(id), 14, Palette::White,
                     UiKit::Bold);
    const auto call = [ref = Ref<SkinShop>(shop), kind = c.kind,
                       id](void (SkinShop::*method)(SkinShop::Kind, int)) {
        return [ref, kind, id, method] {
            if (SkinShop* s = ref.Get()) (s->*method)(kind, id);
        };
    };
    UiKit::OnClick(preview, call(&SkinShop::View), UiKit::ClickSound::ByHandler);
    ItemButton item;
    item.PriceTxt = amount;
    Button& price = UiKit::MakeButton(cell, "Price", {0, 68, 76, 36}, "", Palette::Green);
    UiKit::Icon(price.gameObject(), "Cash", {2, 5, 26, 26}, IconArt::kCash);
    UiKit::Label(price.gameObject(), "Amount", {28, 0, 46, 36}, std::to_string(amount), 16, Palette::White,
                 UiKit::Bold);
    UiKit::OnClick(price, call(&SkinShop::Purchase), UiKit::ClickSound::ByHandler);
    item.Price = price.gameObject();
    Button& equip = UiKit::MakeButton(cell, "Equip", {0, 68, 76, 36}, "EQUIP", Palette::Blue, 16);
    UiKit::OnClick(equip, call(&SkinShop::Change), UiKit::ClickSound::ByHandler);
    equip.gameObject().SetActive(false);
    item.Equip = equip.gameObject();
    SceneObject& equipped = UiKit::Box(cell, "Equipped", {0, 68, 76, 36});
    UiKit::Paint(equipped, Palette::Orange, false);
    UiKit::Label(equipped, "Caption", {0, 0, 76, 36}, "ON", 18, Palette::White, UiKit::Bold);
    equipped.SetActive(false);
    item.Equipped = equipped;
    return item;
}

// A sold category's list of item buttons, hidden until its tab opens it.
void ItemList(SceneObject& panel, const std::string& p, SkinShop& shop, const ItemCategory& c,
              const ShopContent& content) {
    const std::string word = p + c.word;
    SceneObject& list = UiKit::Box(panel, word + "List", {14, kListTop, 512, 104});
    shop.ParentOf(c.kind) = list;
    const std::vector<int32_t> prices = ShopWidgets::PricesOf(content, c.kind);
    for (size_t i = 0; i < prices.size(); ++i)
        shop.ButtonsOf(c.kind).push_back(ItemCell(list, word, shop, c, static_cast<int>(i), prices[i]));
    list.SetActive(false);
}

// The locker's character tab: the carousel's controls are always on; this panel names it.
void LockerPlayers(SceneObject& panel, const std::string& p, Customize& shop) {
    SceneObject& players = UiKit::Box(panel, p + "PlayerPanel", {14, kListTop, 512, 104});
    UiKit::Label(players, "Hint", {0, 0, 512, 104}, "Step through the team with the arrows", 22);
    players.SetActive(false);
    shop.playerParent = players;
}

// The carousel: the step buttons (a step draws the item faces again for the character it
// shows), the price, BUY, SELECT / SELECTED and NEXT.
void Carousel(SceneObject& panel, const std::string& p, SkinShop& shop, SkinShopPanel& refs) {
    Button& left = UiKit::MakeButton(panel, p + "Left", {14, 360, 70, 90}, "<", Palette::CardLight, 40);
    Button& right = UiKit::MakeButton(panel, p + "Right", {456, 360, 70, 90}, ">", Palette::CardLight, 40);
    for (const auto& side : {std::pair{&left, &CharacterCarousel::ToggleLeft},
                             std::pair{&right, &CharacterCarousel::ToggleRight}})
        UiKit::OnClick(
            *side.first,
            [ref = Ref<SkinShop>(shop), step = side.second] {
                if (SkinShop* s = ref.Get()) {
                    (s->*step)();
                    SkinShopPanel::RefreshLists(*s);
                }
            },
            UiKit::ClickSound::ByHandler);
    left.interactable = false;
    shop.toogleleft = left;
    shop.toogleright = right;
    shop.Pricetext = ShopWidgets::PriceBadge(panel, p + "CharacterPrice", {20, kCarouselRowTop, 130, 52});
    Button& buy = UiKit::MakeButton(panel, p + "BuyCharacter", {158, kCarouselRowTop, 160, 52}, "BUY",
                                    Palette::Green, 22);
    shop.purchase = buy;
    Button& select =
        UiKit::MakeButton(panel, p + "Select", {158, kCarouselRowTop, 160, 52}, "", Palette::Blue, 20);
    shop.selectedtext = UiKit::Label(select.gameObject(), "Caption", {0, 0, 160, 52}, "SELECT", 20,
                                     Palette::White, UiKit::Bold);
    shop.next_btn = select;
    shop.selected = select;
    Button& next = UiKit::MakeButton(panel, p + "Next", {380, 872, 140, 64}, "NEXT", Palette::Orange, 26);
    shop.Next = next;
    refs.next = next;
    shop.characterselection = panel;
}

// The locker has no set-up of its own: its carousel buttons are wired here.
void WireLockerCarousel(Customize& shop) {
    CharacterCarousel& carousel = shop;
    const std::pair<Ref<Button>, void (CharacterCarousel::*)()> presses[] = {
        {shop.purchase, &CharacterCarousel::BuyCharacters},
        {shop.selected, &CharacterCarousel::Selected},
        {shop.Next, &CharacterCarousel::OnNext}};
    for (const auto& [button, method] : presses)
        if (Button* b = button.Get())
            UiKit::OnClick(*b, UiKit::Call(carousel, method), UiKit::ClickSound::ByHandler);
}

// One not-enough-cash dialogue for the lists and the carousel, which hid the model with it, and
// BACK.
void CashDialogAndBack(SceneObject& panel, const std::string& p, SkinShop& shop, SkinShopPanel& refs) {
    const ShopWidgets::CashDialog dialog = ShopWidgets::NotEnoughCash(
        panel, p + "NotEnoughCash", p + "CashOkButton", "Win a few more rounds to afford it");
    UiKit::OnClick(
        dialog.ok,
        [ref = Ref<SkinShop>(shop)] {
            if (!ref) return;
            ref->CloseCashPanel();
            ref->OK();
        },
        UiKit::ClickSound::ByHandler);
    shop.enoughCashPanel = dialog.root;
    shop.ENOUGHCASHPANEL = dialog.root;
    refs.cashOk = dialog.ok;
    Button& back = UiKit::MakeButton(panel, p + "Back", {20, 872, 160, 64}, "BACK", Palette::Grey, 24);
    UiKit::OnClick(back, UiKit::Call(shop, &SkinShop::BackToMenu), UiKit::ClickSound::First);
    refs.back = back;
}
}  // namespace

void SkinShopPanel::RefreshLists(SkinShop& shop) {
    for (const ItemCategory& c : ItemCategory::Sold()) shop.CheckAll(c.kind);
}

SkinShopPanel SkinShopPanel::Build(SceneObject& canvas, Twin twin, const ShopContent& content,
                                   const ShopStage& models) {
    const bool style = twin == Twin::Customization;
    const std::string p = style ? "Style" : "Locker";
    SkinShopPanel refs;
    SceneObject& panel = ShopWidgets::Screen(canvas, style ? "StyleShop" : "LockerRoom");
    refs.panel = panel;
    SkinShop& shop = AddShop(panel, twin);
    refs.shop = shop;
    Dress(shop, content, models);
    auto* styleShop = dynamic_cast<Customization*>(&shop);
    auto* locker = dynamic_cast<Customize*>(&shop);
    if (styleShop) StyleTop(panel, p, *styleShop);
    if (locker) LockerTop(panel, p, *locker);
    for (const ItemCategory& c : ItemCategory::Sold()) ItemList(panel, p, shop, c, content);
    if (locker) LockerPlayers(panel, p, *locker);
    Carousel(panel, p, shop, refs);
    if (locker) WireLockerCarousel(*locker);
    CashDialogAndBack(panel, p, shop, refs);
    return refs;
}
