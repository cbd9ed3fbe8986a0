#include "scenes/menu/CustomizePanel.h"
#include "scenes/menu/ItemMarks.h"
#include "scenes/menu/ModelCaption.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "customization/Character_BallCustomization.h"
#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/ShopContent.h"
#include "scenes/ShopLook.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/KitArt.h"
#include "scenes/menu/ShopStage.h"
#include "scenes/menu/ShopWidgets.h"

namespace {
using K = Character_BallCustomization;
using T = ShopWidgets;

// What an item button of a category shows, as its art says: a swatch of its texture, or a colour
// and a caption (the shoes' cut); a character's button shows its name as its caption.
void ItemFace(Button& b, ItemCategory::Kind kind, int id, const std::string& name) {
    SceneObject& o = b.gameObject();
    const float side = 64.f;
    const KitArt::ItemLook& art = KitArt::Item(kind);
    if (std::shared_ptr<Sprite> swatch = T::SwatchOf(kind, name, id))
        UiKit::Paint(UiKit::Box(o, "Swatch", {6, 6, side, side}), Palette::White, false).sprite = swatch;
    else if (art.colour)
        UiKit::Paint(UiKit::Box(o, "Swatch", {10, 10, side - 8, 30}), art.colour(id), false);
    if (art.caption)
        UiKit::Label(o, "Cut", {0, 44, side + 12, 26}, art.caption(id), 16, Palette::White, UiKit::Bold);
}

// The top tabs, one per distinct tab of the categories: PLAYERS, KIT and BALL. The kit is the
// equipped character's: its tab first puts that character back on the podium (a character
// previewed but not owned steps down), so every kit press shows on the model.
void Tabs(SceneObject& panel, K& k) {
    std::set<std::string_view> made;  // a tab shared by several categories is made for the first
    int i = 0;
    for (const ItemCategory& c : ItemCategory::All()) {
        if (!made.insert(c.tab).second) continue;
        std::function<void()> open = [ref = Ref<K>(k), kind = c.kind, kit = c.kit] {
            if (!ref) return;
            const int equipped = Prefs::GetInt(ItemCategory::Of(K::Category::Character).wornKey);
            if (kit && equipped >= 0 && equipped < static_cast<int>(ref->Players.size()))
                ref->SlectPlayer(equipped);
            ref->ShowTab(kind, K::TabRow::Top);
        };
        k.SlotsOf(c.kind).tab = T::Tab(panel, c.tab, {20.f + i++ * 170.f, 214, 160, 52},
                                       c.kit ? "KIT" : c.caption, std::move(open))
                                    .gameObject();
    }
    k.player->GetChild(0)->SetActive(true);
}

// The characters, their footers and kit lists. A character's two footers sit in a caption that
// is shown while its model stands on the podium, so the footer always names the character shown;
// the tab handlers pick which of the two it is.
void Characters(SceneObject& panel, K& k, const ShopContent& shop, const ShopStage& models) {
    for (size_t c = 0; c < shop.characters.size(); ++c) {
        const ShopContent::Character& entry = shop.characters[c];
        const CharacterArt::Parts& parts = models.characters[c];
        Player p;
        p.Name = entry.name;
        p.Character = parts.root;
        p.Player_Price = entry.price;
        std::string upper = entry.name;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        // Beside the model, clear of its head and of the ball on the other side.
        SceneObject& caption = UiKit::Box(panel, "CharacterCaption" + std::to_string(c), {300, 404, 226, 36});
        caption.SetActive(false);
        parts.root->AddComponent<ModelCaption>().caption = caption;
        Text& footer = UiKit::Label(caption, "PlayerFooter" + std::to_string(c), {30, 0, 196, 36}, upper, 28,
                                    Palette::White, UiKit::Bold, TextAnchor::MiddleRight);
        Text& skinFooter =
            UiKit::Label(caption, "PlayerSkinFooter" + std::to_string(c), {0, 0, 226, 36}, upper + "'S KIT",
                         26, Palette::White, UiKit::Bold, TextAnchor::MiddleRight);
        skinFooter.gameObject().SetActive(false);
        p.Player_Footer = footer.gameObject();
        p.Player_Skin_Footer = skinFooter.gameObject();
        // The kit: each list of the character's, with its art and the shared materials.
        const int i = static_cast<int>(c);
        for (const ItemCategory& row : ItemCategory::All())
            if (row.kitPrices)
                ShopLook::Stock(p, row.onPlayer, row.kind, entry.*row.kitPrices,
                                ShopLook::SharedMaterial(row.kind, i), ShopLook::ModelsOn(parts, row.kind));
        k.Players.push_back(std::move(p));
    }
    // The lists held once for all go on the stage's ball.
    for (const ItemCategory& row : ItemCategory::All())
        if (row.shopPrices)
            ShopLook::Stock(k.BasketBall, row.onBall, row.kind, shop.*row.shopPrices, models.ball, {});
}

// The kit bar with a tab per category of the kit.
void KitBar(SceneObject& panel, K& k) {
    SceneObject& bar = UiKit::Box(panel, "KitBar", {20, 586, 500, 48});
    const int n = T::CountOf(ItemCategory::All(), [](const ItemCategory& c) { return c.barTab != nullptr; });
    int i = 0;
    for (const ItemCategory& c : ItemCategory::All()) {
        if (!c.barTab) continue;
        const T::Place at = T::Spread(i++, n, 510, 170, 10);
        *k.SlotsOf(c.kind).barTab =
            T::Tab(bar, c.barTab, {at.x, 0, at.width, 48}, c.caption, [ref = Ref<K>(k), kind = c.kind] {
                if (ref) ref->ShowTab(kind, K::TabRow::Bar);
            }).gameObject();
    }
    bar.SetActive(false);
}

// A category's row of item buttons (marked locked or worn), its buy button and its price badge.
void ItemList(SceneObject& panel, K& k, ItemMarks& marks, const ItemCategory& c, const ShopContent& shop) {
    const std::string word = c.word;
    SceneObject& list = UiKit::Box(panel, word + "List", {14, 644, 512, 80});
    const bool people = c.holder == ItemCategory::Holder::Team;
    const int n = static_cast<int>(T::PricesOf(shop, c.kind).size());
    const float w = people ? 118.f : 76.f, gap = people ? 13.f : 10.f;
    for (int i = 0; i < n; ++i) {
        Button& b = UiKit::MakeButton(list, word + "Item" + std::to_string(i), {i * (w + gap), 0, w, 76},
                                      people ? shop.characters[static_cast<size_t>(i)].name : "",
                                      Palette::CardLight, 20);
        ItemFace(b, c.kind, i, word + std::to_string(i));
        UiKit::OnClick(
            b,
            [ref = Ref<K>(k), kind = c.kind, i] {
                if (ref) ref->Select(kind, i);
            },
            UiKit::ClickSound::ByHandler);
        SceneObject& worn = UiKit::Box(b.gameObject(), "Worn", {6, 70, w - 12, 5});
        UiKit::Paint(worn, Palette::Gold, false);
        Image& lock = UiKit::Icon(b.gameObject(), "Lock", {w - 24, 2, 22, 22}, IconArt::kLock);
        marks.marks.push_back({c.kind, i, lock.gameObject(), worn});
    }
    list.SetActive(people);
    const K::Slots slots = k.SlotsOf(c.kind);
    slots.list = list;
    Button& buy =
        UiKit::MakeButton(panel, "Buy" + word + "Button", {284, 734, 140, 56}, "BUY", Palette::Green, 26);
    UiKit::OnClick(
        buy,
        [ref = Ref<K>(k), kind = c.kind] {
            if (ref) ref->Buy(kind);
        },
        UiKit::ClickSound::ByHandler);
    buy.gameObject().SetActive(false);
    slots.buy = buy.gameObject();
    // The badge sits on its own buy button, left of it: no price is seen without its button, and
    // no two badges share a place.
    Text& price = T::PriceBadge(buy.gameObject(), word + "Price", {-164, 0, 150, 56});
    price.gameObject().parent()->SetActive(false);
    slots.price = price;
}

// The entrances to the other shop screens, bound by the wiring step.
void Entrances(SceneObject& panel, CustomizePanel& refs) {
    const char* entrances[][2] = {{"StyleShopButton", "STYLE"},
                                  {"LockerButton", "LOCKER"},
                                  {"RosterButton", "ROSTER"},
                                  {"StarsButton", "STARS"}};
    Ref<Button>* slots[] = {&refs.styleShop, &refs.locker, &refs.roster, &refs.stars};
    for (int i = 0; i < 4; ++i)
        *slots[i] = UiKit::MakeButton(panel, entrances[i][0], {14.f + i * 130.f, 806, 122, 52},
                                      entrances[i][1], Palette::Blue, 20);
}

// BACK commits like NEXT, then the menu takes the player back to the main buttons; NEXT goes on
// to the court choice.
void BackAndNext(SceneObject& panel, K& k, CanvasMainMenu& menu, CustomizePanel& refs) {
    Button& back =
        UiKit::MakeButton(panel, CustomizePanel::kBackButton, {20, 872, 160, 64}, "BACK", Palette::Grey, 24);
    UiKit::OnClick(
        back,
        [s = Ref<K>(k), m = Ref<CanvasMainMenu>(menu)] {
            if (s) s->OnBack();
            if (m) m->CutsomToMenu();
        },
        UiKit::ClickSound::ByHandler);
    UiKit::WithIcon(back, IconArt::kHome, 52);
    refs.back = back;
    Button& next = UiKit::MakeButton(panel, CustomizePanel::kNextButton, {360, 872, 160, 64}, "NEXT",
                                     Palette::Orange, 28);
    UiKit::OnClick(next, UiKit::Call(k, &K::OnNext), UiKit::ClickSound::ByHandler);
    k.NextBtn = next.gameObject();
    k.Customization = panel;  // what Next hides
}

// The not-enough-cash dialogue: the screen hid the character display with it; closing it brings
// both back.
void CashDialog(SceneObject& panel, K& k, CanvasMainMenu& menu, CustomizePanel& refs) {
    const T::CashDialog dialog =
        T::NotEnoughCash(panel, "NotEnoughCashDialog", CustomizePanel::kNotEnoughCashOkButton,
                         "Win a few more rounds to afford it");
    refs.cashOk = dialog.ok;
    UiKit::OnClick(
        dialog.ok,
        [d = Ref<SceneObject>(dialog.root), m = Ref<CanvasMainMenu>(menu)] {
            SetActive(d, false);
            if (m) SetActive(m->Characters, true);
        },
        UiKit::ClickSound::First);
    k.NotEnoughDailogue = dialog.root;
}
}  // namespace

std::vector<std::string> CustomizePanel::TabsTo(K::Category category) {
    const ItemCategory& c = ItemCategory::Of(category);
    if (c.barTab) return {c.tab, c.barTab};
    return {c.tab};
}

std::string CustomizePanel::ItemButtonName(K::Category category, int id) {
    return std::string(ItemCategory::Of(category).word) + "Item" + std::to_string(id);
}

std::string CustomizePanel::BuyButtonName(K::Category category) {
    return "Buy" + std::string(ItemCategory::Of(category).word) + "Button";
}

CustomizePanel CustomizePanel::Build(SceneObject& canvas, CanvasMainMenu& menu, const ShopContent& shop,
                                     const ShopStage& models) {
    CustomizePanel refs;
    SceneObject& panel = UiKit::Fill(canvas, "Customize");
    refs.panel = panel;
    K& k = panel.AddComponent<K>();
    refs.screen = k;
    ShopWidgets::Title(panel, "ShopTitle", "SHOP");
    Tabs(panel, k);
    Characters(panel, k, shop, models);
    KitBar(panel, k);
    auto& marks = panel.AddComponent<ItemMarks>();
    for (const ItemCategory& c : ItemCategory::All()) ItemList(panel, k, marks, c, shop);
    // The ball tab's footer belongs to the ball list: it goes when another tab hides the list.
    for (const ItemCategory& c : ItemCategory::All()) {
        if (c.holder != ItemCategory::Holder::Shop) continue;
        Text& footer = UiKit::Label(*k.SlotsOf(c.kind).list, std::string(c.word) + "Footer",
                                    {6, -174, 200, 30}, c.footerText, 22, Palette::Gold, UiKit::Bold);
        footer.gameObject().SetActive(false);
        ItemCategory::On(k.BasketBall, c.onBall, c.kind).footer = footer.gameObject();
    }
    Entrances(panel, refs);
    BackAndNext(panel, k, menu, refs);
    CashDialog(panel, k, menu, refs);
    panel.SetActive(false);
    return refs;
}
