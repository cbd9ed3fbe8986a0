#include "scenes/menu/SkinShopPanel.h"

#include <string>

#include "customization/Customization.h"
#include "customization/Customize.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/KitArt.h"
#include "scenes/menu/ShopWidgets.h"

namespace {
// The rows under the podium, from the top: the locker's kit bar, the item lists, the carousel's
// price and buy row. The bar starts below the models' feet, so a shoe on preview stays in sight.
constexpr float kKitBarTop = 594.f, kListTop = 646.f, kCarouselRowTop = 760.f;

// A tab; returns its selected-state marker.
SceneObject& Tab(SceneObject& parent, const std::string& name, UiRect r, const std::string& caption,
                 std::function<void()> onClick) {
    return *ShopWidgets::Tab(parent, name, r, caption, std::move(onClick), 20).gameObject().GetChild(0);
}

struct ListRow {
    const char* word;
    std::vector<ItemButton> SkinShop::*buttons;
    Ref<SceneObject> SkinShop::*parent;
    void (SkinShop::*view)(int);
    void (SkinShop::*change)(int);
    void (SkinShop::*purchase)(int);
};

const ListRow kLists[] = {
    {"Shirt", &SkinShop::shirtbuttons, &SkinShop::shirtParent, &SkinShop::ViewShirt,
     &SkinShop::ChangeShirtSkin, &SkinShop::PurchaseShirtSkin},
    {"Shorts", &SkinShop::shortbuttons, &SkinShop::shortParent, &SkinShop::ViewShort,
     &SkinShop::ChangeShortSkin, &SkinShop::PurchaseShortSkin},
    {"Shoes", &SkinShop::shoebuttons, &SkinShop::shoeParent, &SkinShop::ViewShoe, &SkinShop::ChangeShoeSkin,
     &SkinShop::PurchaseShoeSkin},
    {"Ball", &SkinShop::ballbuttons, &SkinShop::ballParent, &SkinShop::ViewBall, &SkinShop::ChangeBallSkin,
     &SkinShop::PurchaseBallSkin},
};

std::shared_ptr<Sprite> SwatchOf(int list, int id, const std::string& name) {
    switch (list) {
        case 0:
            return ShopWidgets::ShirtSwatch(name, id);
        case 1:
            return ShopWidgets::ShortsSwatch(name, id);
        case 3:
            return ShopWidgets::BallSwatch(name, id);
        default:
            break;
    }
    return Sprite::Solid(name, KitArt::ShoeColor(id));
}

}  // namespace

void SkinShopPanel::RefreshLists(SkinShop& shop) {
    shop.CheckShirtSkins();
    shop.CheckShortSkins();
    shop.CheckShoeSkins();
    shop.CheckBallSkins();
}

SkinShopPanel SkinShopPanel::Build(SceneObject& canvas, Twin twin, const ShopContent& content,
                                   const ShopStage& models) {
    const bool style = twin == Twin::Customization;
    const std::string p = style ? "Style" : "Locker";
    SkinShopPanel refs;
    SceneObject& panel = UiKit::Fill(canvas, style ? "StyleShop" : "LockerRoom");
    panel.SetActive(false);  // built whole before the shop first opens
    refs.panel = panel;
    SkinShop* shopPtr = nullptr;
    Customization* styleShop = nullptr;
    Customize* locker = nullptr;
    if (style) {
        styleShop = &panel.AddComponent<Customization>();
        shopPtr = styleShop;
    } else {
        locker = &panel.AddComponent<Customize>();
        shopPtr = locker;
    }
    SkinShop& shop = *shopPtr;
    refs.shop = shop;

    // The characters of the carousel, dressed in their own copies of the kit.
    for (size_t c = 0; c < content.characters.size(); ++c) {
        const CharacterArt::Parts& parts = models.characters[c];
        Character ch;
        ch.model = parts.root;
        ch.price = content.characters[c].price;
        ch.shirtMaterial = parts.shirtMaterial;
        ch.shortMaterial = parts.shortsMaterial;
        for (size_t s = 0; s < content.characters[c].shirts.size(); ++s)
            ch.shirtTexture.push_back(KitArt::Shirt(static_cast<int>(s)));
        for (size_t s = 0; s < content.characters[c].shorts.size(); ++s)
            ch.shortTexture.push_back(KitArt::Shorts(static_cast<int>(s)));
        for (size_t s = 0; s < content.characters[c].shoes.size() && s < parts.shoes.size(); ++s)
            ch.shoeMesh.push_back(parts.shoes[s]);
        ch.shoe = parts.shoeL;
        shop.characters.push_back(ch);
    }
    shop.characterTransform = models.spot;
    shop.BallMatarial = models.ball;
    for (size_t b = 0; b < content.balls.size(); ++b)
        shop.BallTexture.push_back(BallArt::Skin(static_cast<int>(b)));

    // Header and tabs.
    if (style) {
        styleShop->headerText =
            UiKit::Label(panel, p + "Header", {0, 168, 540, 44}, "STYLE", 34, Palette::Gold, UiKit::Bold);
        const char* names[] = {"Shirt", "Shorts", "Shoes", "Ball"};
        const char* captions[] = {"SHIRT", "SHORTS", "SHOES", "BALL"};
        for (int i = 0; i < 4; ++i)
            shop.headerSelectedButton.push_back(
                Tab(panel, p + names[i] + "Tab", {14.f + i * 130.f, 214, 122, 50}, captions[i],
                    ShopWidgets::CallWith(*styleShop, &Customization::ToggleFooterPanel, i + 1)));
        SceneObject& particle = panel.scene().CreateObject(p + "Particles");
        particle.transform().localPosition = {0.f, 1.2f, -0.8f};
        auto& effect = particle.AddComponent<ParticleSystem>();
        effect.burstCount = 30;
        effect.startSpeed = 2.5f;
        effect.startLifetime = 0.8f;
        effect.gravityModifier = 0.4f;
        effect.startColor = Palette::Gold;
        effect.useUnscaledTime = true;
        particle.SetActive(false);
        styleShop->particle = particle;
    } else {
        UiKit::Label(panel, p + "Header", {0, 168, 540, 44}, "LOCKER ROOM", 34, Palette::Gold, UiKit::Bold);
        auto toggle = [&](int id) { return ShopWidgets::CallWith(*locker, &Customize::TogglePanel, id); };
        std::vector<Ref<SceneObject>> markers(6);
        markers[0] = Tab(panel, p + "KitTab", {20, 214, 160, 50}, "KIT", toggle(0));
        markers[4] = Tab(panel, p + "BallTab", {190, 214, 160, 50}, "BALL", toggle(4));
        markers[5] = Tab(panel, p + "PlayerTab", {360, 214, 160, 50}, "PLAYERS", toggle(5));
        SceneObject& bar = UiKit::Box(panel, p + "KitBar", {20, kKitBarTop, 500, 44});
        markers[1] = Tab(bar, p + "ShirtTab", {0, 0, 160, 44}, "SHIRT", toggle(1));
        markers[2] = Tab(bar, p + "ShortsTab", {170, 0, 160, 44}, "SHORTS", toggle(2));
        markers[3] = Tab(bar, p + "ShoesTab", {340, 0, 160, 44}, "SHOES", toggle(3));
        shop.headerSelectedButton = markers;
        locker->kitsIconBar = bar;
    }

    // The four lists of item buttons with their three faces.
    for (int l = 0; l < 4; ++l) {
        const ListRow& row = kLists[l];
        const std::string word = row.word;
        SceneObject& list = UiKit::Box(panel, p + word + "List", {14, kListTop, 512, 104});
        (shop.*row.parent) = list;
        static const ShopContent::Character kNone;
        const auto& c0 = content.characters.empty() ? kNone : content.characters.front();
        const auto& prices = l == 0 ? c0.shirts : l == 1 ? c0.shorts : l == 2 ? c0.shoes : content.balls;
        const size_t n = prices.size();
        for (size_t i = 0; i < n; ++i) {
            const int id = static_cast<int>(i);
            SceneObject& cell =
                UiKit::Box(list, p + word + "Item" + std::to_string(i), {id * 86.f, 0, 76, 104});
            Button& preview = UiKit::MakeButton(cell, "Preview", {0, 0, 76, 64}, "", Palette::CardLight);
            UiKit::Paint(UiKit::Box(preview.gameObject(), "Swatch", {8, 4, 60, 56}), Palette::White, false)
                .sprite = SwatchOf(l, id, p + word + std::to_string(i));
            if (l == 2)
                UiKit::Label(preview.gameObject(), "Cut", {0, 40, 76, 24}, KitArt::ShoeName(id), 14,
                             Palette::White, UiKit::Bold);
            UiKit::OnClick(preview, ShopWidgets::CallWith(shop, row.view, id), UiKit::ClickSound::ByHandler);
            ItemButton item;
            item.PriceTxt = prices[i];
            Button& price = UiKit::MakeButton(cell, "Price", {0, 68, 76, 36}, "", Palette::Green);
            UiKit::Icon(price.gameObject(), "Cash", {2, 5, 26, 26}, IconArt::kCash);
            UiKit::Label(price.gameObject(), "Amount", {28, 0, 46, 36}, std::to_string(prices[i]), 16,
                         Palette::White, UiKit::Bold);
            UiKit::OnClick(price, ShopWidgets::CallWith(shop, row.purchase, id),
                           UiKit::ClickSound::ByHandler);
            item.Price = price.gameObject();
            Button& equip = UiKit::MakeButton(cell, "Equip", {0, 68, 76, 36}, "EQUIP", Palette::Blue, 16);
            UiKit::OnClick(equip, ShopWidgets::CallWith(shop, row.change, id), UiKit::ClickSound::ByHandler);
            equip.gameObject().SetActive(false);
            item.Equip = equip.gameObject();
            SceneObject& equipped = UiKit::Box(cell, "Equipped", {0, 68, 76, 36});
            UiKit::Paint(equipped, Palette::Orange, false);
            UiKit::Label(equipped, "Caption", {0, 0, 76, 36}, "ON", 18, Palette::White, UiKit::Bold);
            equipped.SetActive(false);
            item.Equipped = equipped;
            (shop.*row.buttons).push_back(item);
        }
        list.SetActive(false);
    }
    if (!style) {
        // The locker's character tab: the carousel's controls are always on; this panel names it.
        SceneObject& players = UiKit::Box(panel, p + "PlayerPanel", {14, kListTop, 512, 104});
        UiKit::Label(players, "Hint", {0, 0, 512, 104}, "Step through the team with the arrows", 22);
        players.SetActive(false);
        locker->playerParent = players;
    }

    // The carousel.
    Button& left = UiKit::MakeButton(panel, p + "Left", {14, 360, 70, 90}, "<", Palette::CardLight, 40);
    Button& right = UiKit::MakeButton(panel, p + "Right", {456, 360, 70, 90}, ">", Palette::CardLight, 40);
    CharacterCarousel& carousel = shop;
    // A step shows another character: the item faces are drawn again for it at once.
    for (const auto& side : {std::pair{&left, &CharacterCarousel::ToggleLeft},
                             std::pair{&right, &CharacterCarousel::ToggleRight}})
        UiKit::OnClick(
            *side.first,
            [ref = Ref<SkinShop>(shop), step = side.second] {
                if (SkinShop* s = ref.Get()) {
                    (s->*step)();
                    RefreshLists(*s);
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
    if (!style) {
        // The locker has no set-up of its own: its carousel buttons are wired here.
        UiKit::OnClick(buy, UiKit::Call(carousel, &CharacterCarousel::BuyCharacters),
                       UiKit::ClickSound::ByHandler);
        UiKit::OnClick(select, UiKit::Call(carousel, &CharacterCarousel::Selected),
                       UiKit::ClickSound::ByHandler);
        UiKit::OnClick(next, UiKit::Call(carousel, &CharacterCarousel::OnNext), UiKit::ClickSound::ByHandler);
    }
    refs.next = next;
    shop.characterselection = panel;

    // One not-enough-cash dialogue for the lists and the carousel, which hid the model with it.
    const ShopWidgets::CashDialog dialog = ShopWidgets::NotEnoughCash(
        panel, p + "NotEnoughCash", p + "CashOkButton", "Win a few more rounds to afford it");
    SceneObject& dialogue = dialog.root;
    UiKit::OnClick(
        dialog.ok,
        [ref = Ref<SkinShop>(shop)] {
            if (!ref) return;
            ref->CloseCashPanel();
            ref->OK();
        },
        UiKit::ClickSound::ByHandler);
    shop.enoughCashPanel = dialogue;
    shop.ENOUGHCASHPANEL = dialogue;
    refs.cashOk = dialog.ok;

    Button& back = UiKit::MakeButton(panel, p + "Back", {20, 872, 160, 64}, "BACK", Palette::Grey, 24);
    UiKit::OnClick(back, UiKit::Call(shop, &SkinShop::BackToMenu), UiKit::ClickSound::First);
    refs.back = back;
    return refs;
}
