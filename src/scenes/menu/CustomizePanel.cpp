#include "scenes/menu/CustomizePanel.h"
#include "scenes/menu/ItemMarks.h"
#include "scenes/menu/ModelCaption.h"

#include <algorithm>
#include <string>

#include "core/GameConstant.h"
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
#include "scenes/art/BallArt.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/KitArt.h"
#include "scenes/menu/ShopStage.h"
#include "scenes/menu/ShopWidgets.h"

namespace {
using K = Character_BallCustomization;

// What an item button of a category shows: a swatch of its texture, or for shoes the colour and
// the cut's name.
void ItemFace(Button& b, K::Category category, int id, const std::string& name) {
    SceneObject& o = b.gameObject();
    const float side = 64.f;
    const UiRect inner{6, 6, side, side};
    switch (category) {
        case K::Category::Shirt:
            UiKit::Paint(UiKit::Box(o, "Swatch", inner), Palette::White, false).sprite =
                ShopWidgets::ShirtSwatch(name, id);
            break;
        case K::Category::Short:
            UiKit::Paint(UiKit::Box(o, "Swatch", inner), Palette::White, false).sprite =
                ShopWidgets::ShortsSwatch(name, id);
            break;
        case K::Category::Ball:
            UiKit::Paint(UiKit::Box(o, "Swatch", inner), Palette::White, false).sprite =
                ShopWidgets::BallSwatch(name, id);
            break;
        case K::Category::Shoe: {
            UiKit::Paint(UiKit::Box(o, "Swatch", {10, 10, side - 8, 30}), KitArt::ShoeColor(id), false);
            UiKit::Label(o, "Cut", {0, 44, side + 12, 26}, KitArt::ShoeName(id), 16, Palette::White,
                         UiKit::Bold);
            break;
        }
        case K::Category::Character:
            break;
    }
}

struct CategoryRow {
    K::Category category;
    const char* word;  // names the objects: "<word>Item<i>", "Buy<word>Button", "<word>Price"
    Ref<SceneObject> K::*list;
    Ref<SceneObject> K::*buy;
    Ref<Text> K::*price;
    void (K::*select)(int);
    void (K::*purchase)();
};

const CategoryRow kRows[] = {
    {K::Category::Character, "Character", &K::Player_Btn, &K::Player_Buy, &K::Player_Price, &K::SlectPlayer,
     &K::BuyPlayer},
    {K::Category::Shirt, "Shirt", &K::Shirt_Btn, &K::Player_Shirt_Buy, &K::Player_Skin_Price,
     &K::SlectPlayer_Shirt, &K::BuyPlayer_Shirt},
    {K::Category::Short, "Shorts", &K::Short_Btn, &K::Player_Short_Buy, &K::Player_Short_Price,
     &K::SlectPlayer_Short, &K::BuyPlayer_Short},
    {K::Category::Shoe, "Shoes", &K::Shoe_Btn, &K::Player_Shoe_Buy, &K::Player_Shoe_Price,
     &K::SlectPlayer_Shoe, &K::BuyPlayer_Shoe},
    {K::Category::Ball, "Ball", &K::ball_Btn, &K::Ball_SKin_Buy, &K::Ball_Skin_Price, &K::SlectBall,
     &K::BuyBall},
};

const CategoryRow& RowOf(K::Category c) {
    for (const CategoryRow& row : kRows)
        if (row.category == c) return row;
    return kRows[0];
}

int ItemCount(const ShopContent& shop, K::Category c) {
    // The lists of the first character; a content file without a shop sells nothing.
    static const ShopContent::Character kNone;
    const ShopContent::Character& first = shop.characters.empty() ? kNone : shop.characters.front();
    switch (c) {
        case K::Category::Character:
            return static_cast<int>(shop.characters.size());
        case K::Category::Shirt:
            return static_cast<int>(first.shirts.size());
        case K::Category::Short:
            return static_cast<int>(first.shorts.size());
        case K::Category::Shoe:
            return static_cast<int>(first.shoes.size());
        case K::Category::Ball:
            break;
    }
    return static_cast<int>(shop.balls.size());
}
}  // namespace

std::vector<std::string> CustomizePanel::TabsTo(K::Category category) {
    switch (category) {
        case K::Category::Character:
            return {"PlayerTabButton"};
        case K::Category::Shirt:
            return {"KitTabButton", "ShirtTabButton"};
        case K::Category::Short:
            return {"KitTabButton", "ShortsTabButton"};
        case K::Category::Shoe:
            return {"KitTabButton", "ShoesTabButton"};
        case K::Category::Ball:
            break;
    }
    return {"BallTabButton"};
}

std::string CustomizePanel::ItemButtonName(K::Category category, int id) {
    return std::string(RowOf(category).word) + "Item" + std::to_string(id);
}

std::string CustomizePanel::BuyButtonName(K::Category category) {
    return "Buy" + std::string(RowOf(category).word) + "Button";
}

CustomizePanel CustomizePanel::Build(SceneObject& canvas, CanvasMainMenu& menu, const ShopContent& shop,
                                     const ShopStage& models) {
    CustomizePanel refs;
    SceneObject& panel = UiKit::Fill(canvas, "Customize");
    refs.panel = panel;
    K& k = panel.AddComponent<K>();
    refs.screen = k;
    k.Customization = panel;
    UiKit::Label(panel, "ShopTitle", {0, 168, 540, 44}, "SHOP", 34, Palette::Gold, UiKit::Bold);

    // The three tabs.
    using T = ShopWidgets;
    k.player =
        T::Tab(panel, "PlayerTabButton", {20, 214, 160, 52}, "PLAYERS", UiKit::Call(k, &K::Player_Enable))
            .gameObject();
    // The kit is the equipped character's: its tab first puts that character back on the podium
    // (a character previewed but not owned steps down), so every kit press shows on the model.
    k.Kit = T::Tab(panel, "KitTabButton", {190, 214, 160, 52}, "KIT", [ref = Ref<K>(k)] {
                if (!ref) return;
                const int equipped = Prefs::GetInt(GameConstant::PlayerNo);
                if (equipped >= 0 && equipped < static_cast<int>(ref->Players.size()))
                    ref->SlectPlayer(equipped);
                ref->Kit_Enable();
            }).gameObject();
    k.Ball = T::Tab(panel, "BallTabButton", {360, 214, 160, 52}, "BALL", UiKit::Call(k, &K::Ball_Enable))
                 .gameObject();
    k.player->GetChild(0)->SetActive(true);

    // The characters, their footers and kit lists. A character's two footers sit in a caption
    // that is shown while its model stands on the podium, so the footer always names the
    // character shown; the tab handlers pick which of the two it is.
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
        const int i = static_cast<int>(c);
        p.Shirt = ShopLook::ShirtMaterial(i);
        p.Short = ShopLook::ShortsMaterial(i);
        for (size_t s = 0; s < entry.shirts.size(); ++s)
            p.ShirtTex.push_back(KitArt::Shirt(static_cast<int>(s)));
        p.Shirt_Price = entry.shirts;
        for (size_t s = 0; s < entry.shorts.size(); ++s)
            p.ShortTex.push_back(KitArt::Shorts(static_cast<int>(s)));
        p.Short_Price = entry.shorts;
        for (size_t s = 0; s < entry.shoes.size() && s < parts.shoes.size(); ++s)
            p.Shoe.push_back(parts.shoes[s]);
        p.Shoe_Price = entry.shoes;
        k.Players.push_back(std::move(p));
    }
    k.BasketBall.BallMat = models.ball;
    for (size_t b = 0; b < shop.balls.size(); ++b)
        k.BasketBall.BallTex.push_back(BallArt::Skin(static_cast<int>(b)));
    k.BasketBall.Ball_Skin_Price = shop.balls;

    // The kit bar with its three categories.
    SceneObject& bar = UiKit::Box(panel, "KitBar", {20, 586, 500, 48});
    k.Shirt = T::Tab(bar, "ShirtTabButton", {0, 0, 160, 48}, "SHIRT", UiKit::Call(k, &K::ShirtsEnable))
                  .gameObject();
    k.Short = T::Tab(bar, "ShortsTabButton", {170, 0, 160, 48}, "SHORTS", UiKit::Call(k, &K::ShortsEnable))
                  .gameObject();
    k.Shoe = T::Tab(bar, "ShoesTabButton", {340, 0, 160, 48}, "SHOES", UiKit::Call(k, &K::ShoesEnable))
                 .gameObject();
    bar.SetActive(false);

    // Per category: the row of item buttons (marked locked or worn), the buy button and its price badge.
    auto& marks = panel.AddComponent<ItemMarks>();
    for (const CategoryRow& row : kRows) {
        const std::string word = row.word;
        SceneObject& list = UiKit::Box(panel, word + "List", {14, 644, 512, 80});
        const int n = ItemCount(shop, row.category);
        const bool people = row.category == K::Category::Character;
        const float w = people ? 118.f : 76.f, gap = people ? 13.f : 10.f;
        for (int i = 0; i < n; ++i) {
            Button& b = UiKit::MakeButton(list, word + "Item" + std::to_string(i), {i * (w + gap), 0, w, 76},
                                          people ? shop.characters[static_cast<size_t>(i)].name : "",
                                          Palette::CardLight, 20);
            if (!people) ItemFace(b, row.category, i, word + std::to_string(i));
            UiKit::OnClick(b, ShopWidgets::CallWith(k, row.select, i), UiKit::ClickSound::ByHandler);
            SceneObject& worn = UiKit::Box(b.gameObject(), "Worn", {6, 70, w - 12, 5});
            UiKit::Paint(worn, Palette::Gold, false);
            Image& lock = UiKit::Icon(b.gameObject(), "Lock", {w - 24, 2, 22, 22}, IconArt::kLock);
            marks.marks.push_back({row.category, i, lock.gameObject(), worn});
        }
        list.SetActive(people);
        (k.*row.list) = list;
        Button& buy =
            UiKit::MakeButton(panel, "Buy" + word + "Button", {284, 734, 140, 56}, "BUY", Palette::Green, 26);
        UiKit::OnClick(buy, UiKit::Call(k, row.purchase), UiKit::ClickSound::ByHandler);
        buy.gameObject().SetActive(false);
        (k.*row.buy) = buy.gameObject();
        // The badge sits on its own buy button, left of it: no price is seen without its button,
        // and no two badges share a place.
        Text& price = ShopWidgets::PriceBadge(buy.gameObject(), word + "Price", {-164, 0, 150, 56});
        price.gameObject().parent()->SetActive(false);
        (k.*row.price) = price;
    }
    // The ball tab's footer belongs to the ball list: it goes when another tab hides the list.
    Text& ballFooter = UiKit::Label(*k.ball_Btn, "BallFooter", {6, -174, 200, 30}, "BALL SKINS", 22,
                                    Palette::Gold, UiKit::Bold);
    ballFooter.gameObject().SetActive(false);
    k.BasketBall.Ball_Footer = ballFooter.gameObject();

    // The other shop screens.
    const char* entrances[][2] = {{"StyleShopButton", "STYLE"},
                                  {"LockerButton", "LOCKER"},
                                  {"RosterButton", "ROSTER"},
                                  {"StarsButton", "STARS"}};
    Ref<Button>* slots[] = {&refs.styleShop, &refs.locker, &refs.roster, &refs.stars};
    for (int i = 0; i < 4; ++i)
        *slots[i] = UiKit::MakeButton(panel, entrances[i][0], {14.f + i * 130.f, 806, 122, 52},
                                      entrances[i][1], Palette::Blue, 20);

    Button& back = UiKit::MakeButton(panel, kBackButton, {20, 872, 160, 64}, "BACK", Palette::Grey, 24);
    // Back commits like Next, then the menu takes the player back to the main buttons.
    UiKit::OnClick(
        back,
        [s = Ref<K>(k), m = Ref<CanvasMainMenu>(menu)] {
            if (s) s->OnBack();
            if (m) m->CutsomToMenu();
        },
        UiKit::ClickSound::ByHandler);
    UiKit::WithIcon(back, IconArt::kHome, 52);
    refs.back = back;
    Button& next = UiKit::MakeButton(panel, kNextButton, {360, 872, 160, 64}, "NEXT", Palette::Orange, 28);
    UiKit::OnClick(next, UiKit::Call(k, &K::OnNext), UiKit::ClickSound::ByHandler);
    k.NextBtn = next.gameObject();

    const ShopWidgets::CashDialog dialog = ShopWidgets::NotEnoughCash(
        panel, "NotEnoughCashDialog", kNotEnoughCashOkButton, "Win a few more rounds to afford it");
    SceneObject& dialogue = dialog.root;
    Button& ok = dialog.ok;
    refs.cashOk = ok;
    // The screen hid the character display with the dialogue; closing it brings both back.
    UiKit::OnClick(
        ok,
        [d = Ref<SceneObject>(dialogue), m = Ref<CanvasMainMenu>(menu)] {
            SetActive(d, false);
            if (m) SetActive(m->Characters, true);
        },
        UiKit::ClickSound::First);
    k.NotEnoughDailogue = dialogue;
    panel.SetActive(false);
    return refs;
}
