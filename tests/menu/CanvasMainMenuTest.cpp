/*
 * Tests the main menu from its start-up through the purchase, the settings, the exit dialog, the
 * store link and the rewarded ad. Each test sets the saved values it needs, lets Build load a
 * scene with the services, the sound rig and the menu's objects, and runs a frame or more before
 * it calls a handler, as a button would. Results are read from the objects held in MenuScene and
 * from what MenuWorld records, such as opened addresses and banner loads.
 */
#include <gtest/gtest.h>

#include "core/SoundsManager.h"
#include "menu/CanvasMainMenu.h"
#include "menu/MenuFixture.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/Daily.h"
#include "scenes/SoundRig.h"

namespace {
// The menu controller with the objects its start-up and handlers switch.
struct MenuScene {
    Ref<CanvasMainMenu> menu;
    Ref<SceneObject> privacyBox, menuPlayer, settings, exitPanel;
    Ref<Button> indoor;
    Ref<Text> cash, gold;
};

// The flag sets whether the menu player is visible before start-up. Tests that check a handler
// hiding it pass true, since otherwise it could already be hidden and the check would prove
// nothing.
MenuScene Build(MenuWorld& world, bool menuPlayerShown = false) {
    MenuScene m;
    world.Load([&](Scene& s) {
        MenuWorld::PlaceServices(s);
        SoundRig::Place(s);
        SceneObject& player = s.CreateObject("MenuPlayer");
        player.SetActive(menuPlayerShown);
        auto& daily = s.CreateObject("Daily").AddComponent<Daily>();
        // Daily and the menu are given the same player object, so a change made by either of them
        // shows in the one reference the tests read.
        daily.MenuPlayer = &player;
        auto& menu = s.CreateObject("Menu").AddComponent<CanvasMainMenu>();
        menu.MenuPlayer = &player;
        menu.ConsetBox = &s.CreateObject("PrivacyBox");
        SceneObject& indoor = s.CreateObject("IndoorButton");
        m.indoor = &indoor.AddComponent<Button>();
        menu.inDoorBtn = &indoor;
        menu.settingPanel = &s.CreateObject("Settings");
        menu.settingPanel->SetActive(false);
        menu.exitPanel = &s.CreateObject("Exit");
        menu.exitPanel->SetActive(false);
        m.cash = &s.CreateObject("Cash").AddComponent<Text>();
        m.gold = &s.CreateObject("Gold").AddComponent<Text>();
        menu.Cash = m.cash;
        menu.Gold = m.gold;
        menu.links.store = "https://store.example/details";
        // The references are filled inside the load callback, which has run by the time Load
        // returns, so the struct handed back is complete.
        m.menu = &menu;
        m.privacyBox = menu.ConsetBox;
        m.menuPlayer = &player;
        m.settings = menu.settingPanel;
        m.exitPanel = menu.exitPanel;
    });
    return m;
}
}  // namespace

TEST(CanvasMainMenuTest, StartUpFollowsCashAndPrivacy) {
    struct Case {
        int cash;
        int privacy;
        bool indoorInteractable;
        bool privacyBoxShown;
        bool menuPlayerShown;
    };
    // The price of 100 is tested on both sides: a balance of 100 enables the indoor button and 99
    // does not. Only privacy value 1 counts as settled; 0 and 2 both bring up the box and keep the
    // menu player hidden.
    for (const Case c :
         {Case{100, 1, true, false, true}, Case{99, 0, false, true, false}, Case{0, 2, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "cash " << c.cash << " privacy " << c.privacy);
        MenuWorld world;
        Prefs::SetInt("Levels", 4);
        Prefs::SetInt("Privacy", c.privacy);
        MenuWorld::SetCash(c.cash);
        MenuScene m = Build(world);
        world.Frame();
        // Start-up puts the stored level back to 0 whatever was saved, here 4.
        EXPECT_EQ(Prefs::GetInt("Levels"), 0);
        EXPECT_EQ(m.indoor->interactable, c.indoorInteractable);
        EXPECT_EQ(m.privacyBox->activeSelf(), c.privacyBoxShown);
        EXPECT_EQ(m.menuPlayer->activeSelf(), c.menuPlayerShown);
        EXPECT_EQ(m.cash->text, std::to_string(c.cash));
        EXPECT_EQ(m.gold->text, "0");
        EXPECT_TRUE(SoundsManager::instance->MainMenu->isPlaying());
    }
}

TEST(CanvasMainMenuTest, IndoorPurchasesFrom250) {
    MenuWorld world;
    MenuWorld::SetCash(250);
    MenuScene m = Build(world);
    world.Frame();
    // A purchase costs 100: 250 becomes 150 and then 50. The third try cannot be paid, so the
    // balance stays at 50 and InDoorBtn is set back to 0.
    const int balances[] = {150, 50, 50};
    const int results[] = {1, 1, 0};
    for (int i = 0; i < 3; ++i) {
        m.menu->buy();
        EXPECT_EQ(MenuWorld::Cash(), balances[i]) << "buy " << i + 1;
        EXPECT_EQ(Prefs::GetInt("InDoorBtn"), results[i]) << "buy " << i + 1;
        EXPECT_EQ(m.cash->text, std::to_string(balances[i]));
    }
    // Only start-up and checkPrice look at the price again.
    EXPECT_TRUE(m.indoor->interactable);
    m.menu->checkPrice();
    EXPECT_FALSE(m.indoor->interactable);
}

TEST(CanvasMainMenuTest, SettingsStopTimeButLabelsKeepUp) {
    MenuWorld world;
    MenuScene m = Build(world, true);
    world.Frame();
    m.menu->settingbtn();
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(m.settings->activeSelf());
    EXPECT_FALSE(m.menuPlayer->activeSelf());
    MenuWorld::SetCash(321);
    // Time scale is 0 here, but frames still run, so the label picks up the new balance behind the
    // open settings.
    world.Frame();
    EXPECT_EQ(m.cash->text, "321");
    m.menu->settingbtnClose();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(m.settings->activeSelf());
    EXPECT_TRUE(m.menuPlayer->activeSelf());
}

TEST(CanvasMainMenuTest, ExitDialogSwapsTheBannersAndYesQuits) {
    MenuWorld world;
    MenuScene m = Build(world, true);
    // The first banner needs some time after start-up, and the test needs it as the starting point
    // for the swaps below.
    world.Step(0.5);
    ASSERT_FALSE(world.ads->bannerLoads().empty());
    EXPECT_EQ(world.ads->bannerLoads().back().position, AdPosition::Top);

    m.menu->ExitPanel();
    world.Frame();
    EXPECT_TRUE(m.exitPanel->activeSelf());
    EXPECT_FALSE(m.menuPlayer->activeSelf());
    // The last recorded load is the newest banner, so looking at the back of the list shows which
    // one replaced the other: a 270 by 150 box in the centre while the dialog is open, and the
    // full-width one at the top once it closes.
    EXPECT_EQ(world.ads->bannerLoads().back().size, AdSize::Custom(270, 150));
    EXPECT_EQ(world.ads->bannerLoads().back().position, AdPosition::Center);

    m.menu->ExitNoBtn();
    world.Frame();
    EXPECT_FALSE(m.exitPanel->activeSelf());
    EXPECT_TRUE(m.menuPlayer->activeSelf());
    EXPECT_EQ(world.ads->bannerLoads().back().size, AdSize::AnchoredAdaptivePortraitFullWidth());
    EXPECT_EQ(world.ads->bannerLoads().back().position, AdPosition::Top);
    // Closing the dialog with No must leave the application running; only the Yes handler below
    // asks it to quit.
    EXPECT_FALSE(world.engine().quitRequested());

    m.menu->ExitYesBtn();
    EXPECT_TRUE(world.engine().quitRequested());
}

TEST(CanvasMainMenuTest, RateUsAddsThePercentEncodedIdentifier) {
    struct Case {
        std::string store, identifier, expected;
    };
    // The rows cover an address without a query, which gets ?id=, one that already has a query,
    // which gets &id=, and an identifier whose reserved characters must be encoded. There a space
    // becomes %20 and & becomes %26, so the identifier cannot add a parameter of its own.
    const Case cases[] = {
        {"https://store.example/details", "com.qox.hoopshot",
         "https://store.example/details?id=com.qox.hoopshot"},
        {"https://store.example/details?hl=en", "com.qox.hoopshot",
         "https://store.example/details?hl=en&id=com.qox.hoopshot"},
        {"https://store.example/details", "a b&c=d;$(rm)",
         "https://store.example/details?id=a%20b%26c%3Dd%3B%24%28rm%29"},
    };
    for (const Case& c : cases) {
        MenuWorld world;
        MenuScene m = Build(world);
        world.Frame();
        // The identifier and the store address are changed after start-up, so RateUs has to read
        // both at the moment of the call.
        world.engine().applicationIdentifier = c.identifier;
        m.menu->links.store = c.store;
        m.menu->RateUs();
        ASSERT_EQ(world.opened.size(), 1u);
        EXPECT_EQ(world.opened[0], c.expected);
    }
}

TEST(CanvasMainMenuTest, UnsafeAddressesAreNotOpened) {
    MenuWorld world;
    MenuScene m = Build(world);
    world.Frame();
    // The addresses fail in different ways: a scheme that is not for web pages, a space in the
    // host, quotes and spaces in the path, no host at all, and no scheme at all.
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "https://a b.example",
                                "https://x.example/\"; rm -rf ~", "https://", "--help"}) {
        m.menu->Url(address);
    }
    EXPECT_TRUE(world.opened.empty());
    // An ordinary address has to get through afterwards, which shows that the empty list above
    // comes from refusals and not from a recorder that notes nothing.
    m.menu->Url("https://qox.example/page");
    EXPECT_EQ(world.opened, std::vector<std::string>{"https://qox.example/page"});
}

TEST(CanvasMainMenuTest, RewardedAdPaysOnlyWhenEarned) {
    MenuWorld world;
    MenuScene m = Build(world);
    // The ad gets a second to load before the button asks for it.
    world.Step(1.0);
    m.menu->rewardAds();
    world.Step(0.2);
    ASSERT_TRUE(world.ads->adOnScreen());
    // Showing the ad pays nothing yet. The balance changes only after the reward is reported as
    // earned, and the short step gives that report time to arrive.
    EXPECT_EQ(MenuWorld::Cash(), 0);
    world.ads->EarnReward();
    world.Step(0.2);
    EXPECT_EQ(MenuWorld::Cash(), CanvasMainMenu::kRewardedAdCash);
}
