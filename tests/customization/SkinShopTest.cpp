/*
 * Checks two skin shops, Customization and Customize, against one set of expectations, since both
 * offer the interface of SkinShop. A ShopWorld builds a scene with the shop still disabled, so a
 * test can store keys first and then call Open. Purchases, equips and previews go through the
 * shop's methods, and the results are read from the stored keys, the materials and the face each
 * item button shows. BackToMenu ends a visit and hands the scene back to the menu. The last two
 * tests run on one shop each and fix the behaviour in which the two differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameConfiguration.h"
#include "customization/Customization.h"
#include "customization/Customize.h"
#include "menu/CanvasMainMenu.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "rewards/Daily.h"
#include "support/TestWorld.h"

namespace {
// Also the first id past the end of the lists, used as such by the test of ignored ids. Several
// tests use item 2, so it cannot go below 3.
constexpr int kItems = 3;
// Every price differs from its neighbours', so a price read off by one item shows.
int32_t PriceOf(int id) {
    // Ids 0, 1 and 2 cost 90, 240 and 390. Item 0 has a price too, so that buying it can also be
    // tried with too little cash.
    return 90 + id * 150;
}
int Key(const std::string& k) {
    // GameConfiguration keeps its keys under the prefix "qox_", which is why checks that go
    // straight to Prefs spell it out. A missing key reads 0 here just like a stored 0, so tests
    // that must tell them apart use Prefs::HasKey.
    return GameConfiguration::GetIntegerGameKeyValue(k);
}
void SetCash(int v) {
    GameConfiguration::SetIntegerGameKeyValue("Cash", v);
}

// What an item button shows: the price while the item is not owned, then equip, or equipped while
// it is the one worn. Exactly one face may be visible at a time.
enum class Face { Price, Equip, Equipped };

// A skin shop (either twin) with two characters, three items in each list, the menu's
// `Characters` display and Daily's camera and player.
template <class Shop>
struct ShopWorld : TestWorld {
    Ref<Shop> shop;
    Ref<SceneObject> characters, cashPanel, menuPlayer, camera, particle;
    Ref<Canvas> canvas;

    ShopWorld() {
        Load([&](Scene& s) {
            characters = &s.CreateObject("Characters");
            s.CreateObject("Menu").AddComponent<CanvasMainMenu>().Characters = characters;
            auto& daily = s.CreateObject("Daily").AddComponent<Daily>();
            menuPlayer = daily.MenuPlayer = &s.CreateObject("MenuPlayer");
            // Hidden at first, so that finding it active after BackToMenu proves the shop handed
            // the menu back.
            menuPlayer->SetActive(false);
            camera = daily.firstcam = &s.CreateObject("MenuCamera");
            daily.cam = &camera->AddComponent<Camera>();
            canvas = daily.canvas = &s.CreateObject("Canvas").AddComponent<Canvas>();

            SceneObject& root = s.CreateObject("Shop");
            root.SetActive(false);  // enabled by the test, after the keys are set
            Shop& shopRef = root.AddComponent<Shop>();
            shop = &shopRef;
            for (int c = 0; c < 2; ++c) {
                Character ch;
                ch.model = &root.CreateChild("Model" + std::to_string(c));
                ch.shirtMaterial = Material::Create(glm::vec4(1.f));
                ch.shortMaterial = Material::Create(glm::vec4(1.f));
                for (int i = 0; i < kItems; ++i) {
                    // Names put the character first and the item second: "Shirt12" is item 2 of
                    // character 1. The keys for owned items use the reverse order, so the same
                    // shirt is owned under "Shirt21".
                    const std::string id = std::to_string(c) + std::to_string(i);
                    ch.shirtTexture.push_back(std::make_shared<Texture>(1, 1));
                    ch.shirtTexture.back()->name = "Shirt" + id;
                    ch.shortTexture.push_back(std::make_shared<Texture>(1, 1));
                    ch.shortTexture.back()->name = "Short" + id;
                    ch.shoeMesh.push_back(&ch.model->CreateChild("Shoe" + id));
                }
                // The character is added only once its lists are filled, because push_back stores
                // a copy. Tests must therefore reach it through the shop's list.
                shopRef.characters.push_back(ch);
            }
            shopRef.BallMatarial = Material::Create(glm::vec4(1.f));
            for (int i = 0; i < kItems; ++i) {
                shopRef.BallTexture.push_back(std::make_shared<Texture>(1, 1));
                shopRef.BallTexture.back()->name = "Ball" + std::to_string(i);
            }
            // Pointers to the four lists let one loop fill them alike, so an item id has the same
            // price in every list.
            for (auto [list, name] : {std::pair{&shopRef.shirtbuttons, "Shirt"},
                                      {&shopRef.shortbuttons, "Short"},
                                      {&shopRef.shoebuttons, "Shoe"},
                                      {&shopRef.ballbuttons, "Ball"}}) {
                for (int i = 0; i < kItems; ++i) {
                    SceneObject& b = root.CreateChild(std::string(name) + "Item" + std::to_string(i));
                    ItemButton item;
                    item.Price = &b.CreateChild("Price");
                    item.Equip = &b.CreateChild("Equip");
                    item.Equipped = &b.CreateChild("Equipped");
                    item.PriceTxt = PriceOf(i);
                    list->push_back(item);
                }
            }
            shopRef.shirtParent = &root.CreateChild("Shirts");
            shopRef.shortParent = &root.CreateChild("Shorts");
            shopRef.shoeParent = &root.CreateChild("Shoes");
            shopRef.ballParent = &root.CreateChild("Balls");
            // Six markers, since Customize lights marker 5 for its players panel.
            for (int i = 0; i < 6; ++i)
                shopRef.headerSelectedButton.push_back(&root.CreateChild("M" + std::to_string(i)));
            cashPanel = shopRef.enoughCashPanel = &root.CreateChild("NotEnoughCash");
            cashPanel->SetActive(false);
            // The branch must be chosen at compile time, because each shop lacks the members wired
            // in the other branch. For Customize the world's particle reference stays empty.
            if constexpr (std::is_same_v<Shop, Customization>) {
                particle = shopRef.particle = &root.CreateChild("Particle");
                particle->AddComponent<ParticleSystem>();
                particle->SetActive(false);
                shopRef.headerText = &root.CreateChild("Header").AddComponent<Text>();
            } else {
                shopRef.kitsIconBar = &root.CreateChild("KitBar");
                shopRef.playerParent = &root.CreateChild("Players");
            }
            SceneObject& carousel = root.CreateChild("Carousel");
            shopRef.next_btn = &carousel.CreateChild("Select").AddComponent<Button>();
            shopRef.selectedtext = &carousel.CreateChild("Label").AddComponent<Text>();
            shopRef.purchase = &carousel.CreateChild("Buy").AddComponent<Button>();
            shopRef.Next = &carousel.CreateChild("Next").AddComponent<Button>();
            shopRef.Pricetext = &carousel.CreateChild("Price").AddComponent<Text>();
        });
    }
    Shop& s() { return *shop; }
    // Enables the shop and runs a frame. Keys that the shop reads on opening, such as
    // "IconSelected", must be stored before this call.
    void Open() {
        shop->gameObject().SetActive(true);
        Frame();
    }
    Face FaceOf(std::vector<ItemButton>& list, int i) {
        const ItemButton& b = list[static_cast<size_t>(i)];
        // Adds up the three flags, so both a button without a face and one with two faces are
        // caught.
        const int shown = b.Price->activeSelf() + b.Equip->activeSelf() + b.Equipped->activeSelf();
        EXPECT_EQ(shown, 1) << "item " << i << " shows " << shown << " faces";
        // The expectation above does not stop the test, so a value is returned even then. A button
        // with no face comes back as Equipped, but the test has already failed.
        return b.Price->activeSelf() ? Face::Price : b.Equip->activeSelf() ? Face::Equip : Face::Equipped;
    }
};

// Holds no state. Each test builds its own ShopWorld in its body, which lets the loops start every
// case from a fresh scene.
template <class Shop>
class SkinShopTest : public testing::Test {};
using Twins = testing::Types<Customization, Customize>;
// Runs every TYPED_TEST below once for each of the two shops.
TYPED_TEST_SUITE(SkinShopTest, Twins);
}  // namespace

TYPED_TEST(SkinShopTest, FreshInstallOwnsItemZeroOfEachListForTheShownCharacter) {
    ShopWorld<TypeParam> w;
    w.Open();
    // Item 0 is granted by these refreshes without a purchase, and they also set the faces read
    // below.
    w.s().CheckShirtSkins();
    w.s().CheckBallSkins();
    EXPECT_EQ(Key("Shirt00"), 1);
    EXPECT_EQ(Key("Ball0"), 1);
    // Owned but never equipped: the equip face (a missing mark is not character 0's mark).
    EXPECT_EQ(w.FaceOf(w.s().shirtbuttons, 0), Face::Equip);
    EXPECT_EQ(w.FaceOf(w.s().shirtbuttons, 1), Face::Price);
    // "BallSelected" missing reads 0: ball 0 is the equipped one.
    EXPECT_EQ(w.FaceOf(w.s().ballbuttons, 0), Face::Equipped);
    w.s().ChangeShirtSkin(0);
    EXPECT_EQ(w.FaceOf(w.s().shirtbuttons, 0), Face::Equipped);
    // The value of an equip mark is the index of the character wearing the item, so character 0
    // stores a 0. Key cannot tell that from a missing mark, hence the HasKey check that follows.
    EXPECT_EQ(Key("ShirtSelected00"), 0);
    EXPECT_TRUE(Prefs::HasKey("qox_ShirtSelected00"));
}

TYPED_TEST(SkinShopTest, KitIsOwnedPerCharacterAndBallsForAll) {
    ShopWorld<TypeParam> w;
    w.Open();
    SetCash(1000);
    w.s().ToggleRight();  // character 1
    w.s().PurchaseShirtSkin(2);
    // The owned key ends in item, then character. The equip mark on the next line ends in
    // character, then item, and holds the character's index, 1.
    EXPECT_EQ(Key("Shirt21"), 1);
    EXPECT_EQ(Key("ShirtSelected12"), 1);
    // Shirt 2 costs 390, which leaves 610. That is enough for ball 1 at 240 further down.
    EXPECT_EQ(Key("Cash"), 1000 - PriceOf(2));
    EXPECT_EQ(w.s().characters[1].shirtMaterial->mainTexture->name, "Shirt12");
    EXPECT_EQ(w.FaceOf(w.s().shirtbuttons, 2), Face::Equipped);
    w.s().PurchaseBallSkin(1);
    // Balls have one key for all characters, and it holds the id of the equipped ball.
    EXPECT_EQ(Key("BallSelected"), 1);
    EXPECT_EQ(w.s().BallMatarial->mainTexture->name, "Ball1");
    w.s().ToggleLeft();  // character 0
    w.s().CheckShirtSkins();
    // Character 1 bought this shirt, so character 0 still sees its price. The ball checked next
    // counts as equipped for both.
    EXPECT_EQ(w.FaceOf(w.s().shirtbuttons, 2), Face::Price);
    w.s().CheckBallSkins();
    EXPECT_EQ(w.FaceOf(w.s().ballbuttons, 1), Face::Equipped);
    // Ball 0 stays owned but lost its place to ball 1, so it falls back to the equip face.
    EXPECT_EQ(w.FaceOf(w.s().ballbuttons, 0), Face::Equip);
}

TYPED_TEST(SkinShopTest, CashEqualToThePriceBuysAndOneBelowShowsThePanel) {
    struct List {
        const char* owned;  // owned key of an item for character 0: the stem, then id and "0"
        // Points to the member of the shared base class, so one table serves both shops.
        void (SkinShop::*purchase)(int);
        // Matched exactly as logged, including the spelling and the trailing space. Balls share
        // the text of the shirts.
        const char* shortLog;
        bool perCharacter;
    };
    const List lists[] = {{"Shirt", &SkinShop::PurchaseShirtSkin, "You Dont have cash too Buy Shirt", true},
                          {"Short", &SkinShop::PurchaseShortSkin, "You Dont have cash too Buy Short", true},
                          {"Shoe", &SkinShop::PurchaseShoeSkin, "You dont have enough cash ", true},
                          {"Ball", &SkinShop::PurchaseBallSkin, "You Dont have cash too Buy Shirt", false}};
    for (const List& l : lists) {
        for (int id = 0; id < kItems; ++id) {
            for (const int shortBy : {0, 1}) {
                // For character 0 this gives "Shoe20" for shoe 2 but "Ball2" for ball 2, as balls
                // carry no character digit.
                const std::string owned = l.owned + std::to_string(id) + (l.perCharacter ? "0" : "");
                SCOPED_TRACE(owned + (shortBy ? " one below" : " equal"));
                ShopWorld<TypeParam> w;
                w.Open();
                // Item 1 is tried with 240, which buys it and leaves 0, and with 239, which must
                // stay 239. The panel and the log line are expected only in the second case.
                SetCash(PriceOf(id) - shortBy);
                (w.s().*l.purchase)(id);
                EXPECT_EQ(Key("Cash"), shortBy == 0 ? 0 : PriceOf(id) - 1);
                EXPECT_EQ(Key(owned), shortBy == 0 ? 1 : 0);
                EXPECT_EQ(w.cashPanel->activeSelf(), shortBy == 1);
                EXPECT_EQ(w.log().Contains(l.shortLog), shortBy == 1);
            }
        }
    }
}

TYPED_TEST(SkinShopTest, AnEquipOrPurchaseMarksOnlyThatItemEquipped) {
    // Item 1 equipped first, then item 2: the refresh after item 2 shows only it equipped, though
    // item 1's equip mark stays set (a whole-list refresh would show both).
    struct List {
        const char* name;
        std::vector<ItemButton> SkinShop::*buttons;
        void (SkinShop::*change)(int);
        void (SkinShop::*purchase)(int);
    };
    // Balls are left out: their selection is one key holding an id, so two balls can never both be
    // marked.
    const List lists[] = {
        {"shirts", &SkinShop::shirtbuttons, &SkinShop::ChangeShirtSkin, &SkinShop::PurchaseShirtSkin},
        {"shorts", &SkinShop::shortbuttons, &SkinShop::ChangeShortSkin, &SkinShop::PurchaseShortSkin},
        {"shoes", &SkinShop::shoebuttons, &SkinShop::ChangeShoeSkin, &SkinShop::PurchaseShoeSkin}};
    for (const List& l : lists) {
        for (const bool bought : {false, true}) {
            SCOPED_TRACE(std::string(l.name) + (bought ? " bought" : " equipped"));
            ShopWorld<TypeParam> w;
            w.Open();
            // More than the 240 + 390 = 630 that items 1 and 2 cost together, so no purchase here
            // fails for lack of cash.
            SetCash(10000);
            for (const int id : {1, 2}) {
                if (bought) {
                    (w.s().*l.purchase)(id);
                } else {
                    const char* stem = l.buttons == &SkinShop::shirtbuttons   ? "Shirt"
                                       : l.buttons == &SkinShop::shortbuttons ? "Short"
                                                                              : "Shoe";
                    // Equipping is tested apart from buying, so ownership is written by hand, as
                    // "Short10" for item 1 of the shorts.
                    GameConfiguration::SetIntegerGameKeyValue(stem + std::to_string(id) + "0", 1);
                    (w.s().*l.change)(id);
                }
            }
            auto& buttons = w.s().*l.buttons;
            // Item 0 was neither bought nor equipped here, yet it shows the equip face because it
            // is free.
            EXPECT_EQ(w.FaceOf(buttons, 0), Face::Equip);
            EXPECT_EQ(w.FaceOf(buttons, 1), Face::Equip);
            EXPECT_EQ(w.FaceOf(buttons, 2), Face::Equipped);
        }
    }
}

TYPED_TEST(SkinShopTest, IdsOutsideTheListsAreIgnored) {
    ShopWorld<TypeParam> w;
    w.Open();
    SetCash(1000);
    // One below the range, the first id past the end and one far beyond it.
    for (const int id : {-1, kItems, 40}) {
        w.s().PurchaseShirtSkin(id);
        w.s().PurchaseBallSkin(id);
        w.s().ChangeShoeSkin(id);
        w.s().ViewShirt(id);
        w.s().ViewShoe(id);
        w.s().CheckShortSkins(id);
    }
    // The 1000 would pay for any item, so an unchanged balance means the id was refused and not
    // the price.
    EXPECT_EQ(Key("Cash"), 1000);
    EXPECT_EQ(w.s().characters[0].shirtMaterial->mainTexture, nullptr);
    // ViewShoe past the end only takes the old shoe off.
    for (const auto& m : w.s().characters[0].shoeMesh) EXPECT_FALSE(m->activeSelf());
}

TYPED_TEST(SkinShopTest, PreviewsStoreNothing) {
    ShopWorld<TypeParam> w;
    w.Open();
    w.s().ViewShirt(2);
    w.s().ViewShoe(1);
    w.s().ViewBall(2);
    EXPECT_EQ(w.s().characters[0].shirtMaterial->mainTexture->name, "Shirt02");
    // Previewing a shoe also makes its mesh the character's current shoe, unlike shirts and balls,
    // where the material's texture changes.
    EXPECT_EQ(w.s().characters[0].shoe, w.s().characters[0].shoeMesh[1]);
    EXPECT_EQ(w.s().BallMatarial->mainTexture->name, "Ball2");
    // HasKey is needed because a stored 0 would mean ball 0 is equipped, and Key would read the
    // same for a missing key.
    EXPECT_FALSE(Prefs::HasKey("qox_BallSelected"));
    EXPECT_FALSE(Prefs::HasKey("qox_Shirt20"));
}

TYPED_TEST(SkinShopTest, LeavingPutsItemZeroAndTheStoredBallOnTheSelectedCharacter) {
    ShopWorld<TypeParam> w;
    w.Open();
    w.s().ToggleRight();
    w.s().ViewShirt(2);
    w.s().ViewBall(2);
    // The stored ball differs from the previewed one, so the check after leaving shows which of
    // the two wins: ball 1 returns and the preview of ball 2 is dropped.
    GameConfiguration::SetIntegerGameKeyValue("BallSelected", 1);
    w.s().BackToMenu();
    EXPECT_EQ(w.s().shownIndex(), 0);
    // Character 1 was on show when leaving, and its previewed shirt 2 is replaced by item 0. The
    // podium itself goes back to character 0, as no other choice is stored.
    EXPECT_EQ(w.s().characters[1].shirtMaterial->mainTexture->name, "Shirt10");
    EXPECT_EQ(w.s().BallMatarial->mainTexture->name, "Ball1");
    EXPECT_TRUE(w.s().characters[0].model->activeSelf());
    EXPECT_FALSE(w.s().characters[1].model->activeSelf());
    EXPECT_TRUE(w.s().characters[1].shoeMesh[0]->activeSelf());
    EXPECT_TRUE(w.s().shirtbuttons[0].Equipped->activeSelf());
    EXPECT_TRUE(w.log().Contains("0:index of character"));
    EXPECT_TRUE(w.log().Contains(" SelectedPlayer pref:0"));
    EXPECT_TRUE(w.menuPlayer->activeSelf());
    EXPECT_TRUE(w.camera->activeSelf());
    EXPECT_EQ(w.canvas->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
}

TYPED_TEST(SkinShopTest, LeavingShowsTheStoredSelectedCharacterWhicheverWasShown) {
    struct Case {
        int stepsRight;  // the character shown when leaving
        int stored;      // "SelectedBike"; -1 leaves it missing
        int shown;       // the character on the podium after
    };
    // The stored character wins over the one on show. A missing key gives character 0, and so does
    // 7, which lies outside the two characters.
    for (const Case c : {Case{1, -1, 0}, Case{0, 1, 1}, Case{1, 1, 1}, Case{1, 0, 0}, Case{0, 7, 0}}) {
        SCOPED_TRACE("shown " + std::to_string(c.stepsRight) + ", stored " + std::to_string(c.stored));
        ShopWorld<TypeParam> w;
        w.Open();
        for (int i = 0; i < c.stepsRight; ++i) w.s().ToggleRight();
        // Stored after the shop has opened, so the expectations hold only if BackToMenu reads the
        // key itself.
        if (c.stored >= 0) GameConfiguration::SetIntegerGameKeyValue("SelectedBike", c.stored);
        w.s().BackToMenu();
        EXPECT_EQ(w.s().shownIndex(), c.shown);
        for (int m = 0; m < 2; ++m) EXPECT_EQ(w.s().characters[m].model->activeSelf(), m == c.shown) << m;
        EXPECT_TRUE(w.log().Contains(std::to_string(c.shown) + ":index of character"));
        // The log shows the stored value as it is, so 7 appears even though character 0 is shown.
        // A missing key is logged as 0, hence the max with -1.
        EXPECT_TRUE(w.log().Contains(" SelectedPlayer pref:" + std::to_string(std::max(c.stored, 0))));
    }
}

TYPED_TEST(SkinShopTest, AStoredShoeOutsideTheListStillHandsTheMenuBack) {
    ShopWorld<TypeParam> w;
    w.Open();
    // There are only three shoes, so 7 has no mesh. Leaving then puts on no shoe at all, but must
    // still go on to bring the menu back.
    GameConfiguration::SetIntegerGameKeyValue("ShoeSelected", 7);
    w.s().BackToMenu();
    for (const auto& m : w.s().characters[0].shoeMesh) EXPECT_FALSE(m->activeSelf());
    EXPECT_TRUE(w.menuPlayer->activeSelf());
}

TEST(SkinShopTwinsTest, CustomizationRemembersItsListPlaysItsParticleAndShowsCharactersOnClose) {
    ShopWorld<Customization> w;
    // Must come before Open, which picks the list to show from this key: 3 opens the shoes.
    GameConfiguration::SetIntegerGameKeyValue("IconSelected", 3);
    w.Open();
    EXPECT_TRUE(w.s().shoeParent->activeSelf());
    EXPECT_FALSE(w.s().shirtParent->activeSelf());
    EXPECT_EQ(w.s().headerText->text, "SHOE");
    // Markers count from 0 while the stored list number counts from 1, so list 3 lights marker 2.
    EXPECT_TRUE(w.s().headerSelectedButton[2]->activeSelf());
    EXPECT_FALSE(w.s().headerSelectedButton[0]->activeSelf());
    auto* effect = w.particle->GetComponent<ParticleSystem>();
    // Opening the shop plays the effect once, and stepping to another character plays it again.
    EXPECT_EQ(effect->playCount(), 1);
    w.s().ToggleRight();
    EXPECT_EQ(effect->playCount(), 2);
    w.s().ToggleFooterPanel(1);
    EXPECT_EQ(Key("IconSelected"), 1);
    EXPECT_EQ(w.s().headerText->text, "SHIRT");
    // Panel 0 is not remembered: the key keeps the 1 stored before, and the shirts stay visible.
    w.s().ToggleFooterPanel(0);
    EXPECT_EQ(Key("IconSelected"), 1);
    EXPECT_TRUE(w.s().shirtParent->activeSelf());
    // Hidden by hand, because closing the cash panel must bring the characters display back in
    // this shop.
    w.characters->SetActive(false);
    w.cashPanel->SetActive(true);
    w.s().CloseCashPanel();
    EXPECT_FALSE(w.cashPanel->activeSelf());
    EXPECT_TRUE(w.characters->activeSelf());
}

TEST(SkinShopTwinsTest, CustomizeSwitchesPanelsWithoutRefreshingAndClosesOnlyThePanel) {
    struct Case {
        int id;
        bool bar, shirt, shorts, shoe, ball, player;
        std::vector<int> markers;
    };
    // Ids 0 to 3 keep the kit bar and light marker 0 beside that of their own list, with 0 opening
    // the shirts just as 1 does. Ids 4 and 5 hide the bar and light a single marker.
    const Case cases[] = {{0, true, true, false, false, false, false, {0, 1}},
                          {1, true, true, false, false, false, false, {0, 1}},
                          {2, true, false, true, false, false, false, {0, 2}},
                          {3, true, false, false, true, false, false, {0, 3}},
                          {4, false, false, false, false, true, false, {4}},
                          {5, false, false, false, false, false, true, {5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ShopWorld<Customize> w;
        w.Open();
        w.s().TogglePanel(c.id);
        EXPECT_EQ(w.s().kitsIconBar->activeSelf(), c.bar);
        EXPECT_EQ(w.s().shirtParent->activeSelf(), c.shirt);
        EXPECT_EQ(w.s().shortParent->activeSelf(), c.shorts);
        EXPECT_EQ(w.s().shoeParent->activeSelf(), c.shoe);
        EXPECT_EQ(w.s().ballParent->activeSelf(), c.ball);
        EXPECT_EQ(w.s().playerParent->activeSelf(), c.player);
        // Every marker is compared, not only those listed, so one left lit by an earlier panel
        // fails too.
        for (int m = 0; m < 6; ++m)
            EXPECT_EQ(w.s().headerSelectedButton[m]->activeSelf(),
                      std::find(c.markers.begin(), c.markers.end(), m) != c.markers.end())
                << m;
        EXPECT_FALSE(Prefs::HasKey("qox_Shirt00"));  // nothing refreshed
        // Out of range: the switch leaves everything as it was.
        w.s().TogglePanel(7);
        EXPECT_EQ(w.s().playerParent->activeSelf(), c.player);
    }
    ShopWorld<Customize> w;
    w.Open();
    // The same setup as for Customization, with the opposite result: here closing the cash panel
    // leaves the characters display hidden.
    w.characters->SetActive(false);
    w.cashPanel->SetActive(true);
    w.s().CloseCashPanel();
    EXPECT_FALSE(w.cashPanel->activeSelf());
    EXPECT_FALSE(w.characters->activeSelf());
}
