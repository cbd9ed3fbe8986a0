/*
 * Builds the star selection screen and fills in the MainMenuManager that runs it. Build makes the
 * hidden panel, adds the manager to it and hands that manager to the three helpers, which create
 * the widgets, bind their clicks to its methods and store what they made in its fields. The lists
 * that Cards fills share one index, the card number, which is also what a card's click sends. The
 * caller gets back references to the panel, the manager and the buttons it still has to wire.
 */
#include "scenes/menu/StarPlayersPanel.h"

#include <string>

#include "customization/MainMenuManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/ShopContent.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/KitArt.h"
#include "scenes/menu/ShopStage.h"
#include "scenes/menu/ShopWidgets.h"

namespace {
// The cards, each with its lock overlay (its first child) and a padlock for its shoes.
void Cards(SceneObject& panel, MainMenuManager& m, const ShopContent& shop, const ShopStage& models) {
    // One index reads both the selector items and models.characters, so the stage must hold at
    // least as many characters as there are items, in the same order.
    for (size_t i = 0; i < shop.selector.size(); ++i) {
        const ShopContent::SelectorItem& item = shop.selector[i];
        const int n = static_cast<int>(i);
        // Cards are 122 wide and 130 apart, which leaves a gap of 8: card 3 runs from 14 + 3 * 130
        // = 404 to 526.
        Button& card = UiKit::MakeButton(panel, "StarCard" + std::to_string(i),
                                         {14.f + n * 130.f, 628, 122, 100}, "", Palette::CardLight);
        // Made before the name, price and shoe padlock so that it stays the card's first child.
        SceneObject& lock = UiKit::Box(card.gameObject(), "Lock", {0, 0, 122, 100});
        UiKit::Paint(lock, Palette::Shade, false);
        UiKit::Icon(lock, "Padlock", {41, 8, 40, 40}, IconArt::kLock);
        // The first star is always unlocked: its card never wears the lock.
        lock.SetActive(n != 0);
        UiKit::Label(card.gameObject(), "Name", {0, 50, 122, 26}, item.name, 18, Palette::White, UiKit::Bold);
        // FREE is only the wording for a price of 0; the price stored in the manager's entry below
        // stays the number.
        UiKit::Label(card.gameObject(), "Price", {0, 74, 122, 24},
                     item.price == 0 ? "FREE" : std::to_string(item.price), 18, Palette::Gold, UiKit::Bold);
        UiKit::Icon(card.gameObject(), "ShoeLock", {94, 4, 24, 24}, IconArt::kLock);
        UiKit::OnClick(card, ShopWidgets::CallWith(m, &MainMenuManager::OnClickBike, n),
                       UiKit::ClickSound::First);
        Bikes b;
        b.name = item.name;
        b.price = item.price;
        b.bike = card.gameObject();
        // Both counts start equal, at the number of ads the item asks for.
        b.adsToUnlock = b.totalAdsToUnlock = item.ads;
        // Each pass adds one entry to five lists (PlayerButt, locks, PlayerModel, ShoesButton and
        // ShoeLock), so entry n belongs to card n in all of them. Skipping one push for an item
        // would shift the later entries of that list.
        m.PlayerButt.push_back(b);
        m.locks.push_back(lock);
        m.PlayerModel.push_back(models.characters[i].root);
        Shoes shoes;
        shoes.price = item.shoesPrice;
        shoes.shoes = models.characters[i].shoes;
        m.ShoesButton.push_back(shoes);
        // Found by the name given to the icon above, so the two strings must change together.
        m.ShoeLock.emplace_back(card.gameObject().Find("ShoeLock"));
    }
}

// The shoes of the selected star.
void ShoeRow(SceneObject& panel, MainMenuManager& m) {
    Button& shoeBuy =
        UiKit::MakeButton(panel, "StarShoesBuyButton", {14, 808, 150, 52}, "BUY SHOES", Palette::Green, 20);
    UiKit::OnClick(shoeBuy, UiKit::Call(m, &MainMenuManager::ShoeBuy), UiKit::ClickSound::First);
    m.shoeby = shoeBuy.gameObject();
    for (int j = 0; j < KitArt::kShoeCount; ++j) {
        // The same j picks the colour and is the number the click passes to ShoeSelec. Pick 2
        // starts at 174 + 2 * 88 = 350.
        Button& pick = UiKit::MakeButton(panel, "StarShoe" + std::to_string(j),
                                         {174.f + j * 88.f, 808, 80, 52}, "", Palette::CardLight);
        UiKit::Paint(UiKit::Box(pick.gameObject(), "Colour", {10, 10, 60, 32}), KitArt::ShoeColor(j), false);
        UiKit::OnClick(pick, ShopWidgets::CallWith(m, &MainMenuManager::ShoeSelec, j),
                       UiKit::ClickSound::First);
    }
}

// Buy with cash or with ads (only while the shown star is locked), or start with it.
void BuyRow(SceneObject& panel, MainMenuManager& m, StarPlayersPanel& refs) {
    SceneObject& buyRow = UiKit::Box(panel, "StarBuyRow", {20, 744, 330, 56});
    Button& buy = UiKit::MakeButton(buyRow, "StarBuyButton", {0, 0, 160, 56}, "", Palette::Green);
    UiKit::Icon(buy.gameObject(), "Cash", {8, 8, 40, 40}, IconArt::kCash);
    m.bikePriceText = UiKit::Label(buy.gameObject(), "StarPrice", {52, 0, 104, 56}, "0", 24, Palette::White,
                                   UiKit::Bold, TextAnchor::MiddleLeft);
    UiKit::OnClick(buy, UiKit::Call(m, &MainMenuManager::OnClickBuyBike), UiKit::ClickSound::First);
    Button& ad = UiKit::MakeButton(buyRow, "StarAdButton", {170, 0, 160, 56}, "", Palette::Blue);
    UiKit::Label(ad.gameObject(), "Word", {8, 0, 60, 56}, "AD", 22, Palette::White, UiKit::Bold);
    m.buyBikesWithAds =
        UiKit::Label(ad.gameObject(), "StarAdCount", {64, 0, 90, 56}, "0/0", 22, Palette::Gold, UiKit::Bold);
    UiKit::OnClick(ad, UiKit::Call(m, &MainMenuManager::WatchAd), UiKit::ClickSound::ByHandler);
    // The manager gets the whole row, so hiding it takes the cash and ad buttons away together.
    // START is a child of the panel instead and stays.
    m.buyBtn = buyRow;
    Button& start =
        UiKit::MakeButton(panel, "StarStartButton", {360, 744, 160, 56}, "START", Palette::Orange, 26);
    UiKit::OnClick(start, UiKit::Call(m, &MainMenuManager::BikeStartBtn), UiKit::ClickSound::First);
    m.startBtn = start.gameObject();
    refs.start = start;
}
}  // namespace

StarPlayersPanel StarPlayersPanel::Build(SceneObject& canvas, const ShopContent& shop,
                                         const ShopStage& models) {
    SceneObject& panel = ShopWidgets::Screen(canvas, "ItemSelector");
    // Added before any widget is built, because the click handlers and the fields filled below
    // need it.
    auto& m = panel.AddComponent<MainMenuManager>();
    m.BikeSelection = panel;
    // The empty references are filled further down: start by BuyRow, cashOk and back here in
    // Build.
    StarPlayersPanel refs{.panel = panel, .selector = m, .back = {}, .start = {}, .cashOk = {}};
    ShopWidgets::Title(panel, "StarTitle", "STAR PLAYERS");
    SceneObject& coins = UiKit::Box(panel, "StarCashBox", {200, 880, 150, 48});
    UiKit::Paint(coins, Palette::Shade, false);
    UiKit::Icon(coins, "Cash", {4, 4, 40, 40}, IconArt::kCash);
    m.CoinsText = UiKit::Label(coins, "StarCash", {50, 0, 96, 48}, "0", 22, Palette::White, UiKit::Bold,
                               TextAnchor::MiddleLeft);

    Cards(panel, m, shop, models);
    ShoeRow(panel, m);
    BuyRow(panel, m, refs);
    const ShopWidgets::CashDialog dialog = ShopWidgets::NotEnoughCash(
        panel, "StarNotEnoughCash", "StarCashOkButton", "Win rounds, or watch ads to unlock");
    UiKit::OnClick(dialog.ok, UiKit::Call(m, &MainMenuManager::CloseCashPanel), UiKit::ClickSound::ByHandler);
    m.NotEnoughCashPanel = dialog.root;
    refs.cashOk = dialog.ok;

    Button& back = UiKit::MakeButton(panel, "StarBack", {20, 872, 160, 64}, "BACK", Palette::Grey, 24);
    // Bound without an action of its own; the caller adds the way out through refs.back.
    UiKit::OnClick(back, {}, UiKit::ClickSound::First);
    refs.back = back;
    return refs;
}
