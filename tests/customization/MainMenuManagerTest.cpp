/*
 * Drives the item selector through its public methods and checks what it leaves behind: preference
 * keys, cash, active flags and texts. A Selector builds the scene, wires the manager's fields to
 * it and runs one frame, so a test begins in the state of a first start. Clicking an item opens
 * it, and the buy, ad and shoe calls then act on the opened one. Ads need simulated time between
 * the calls: one step to load, one to come on screen and one for the reward to reach the manager.
 * The preferences outlive a scene, which the test of the restored counter relies on.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameConfiguration.h"
#include "customization/MainMenuManager.h"
#include "menu/MenuFixture.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace {
// The item selector with three items: the free one, one for 300 cash and one unlocked by three
// rewarded ads (or 900 cash).
struct Selector : MenuWorld {
    Ref<MainMenuManager> manager;
    Ref<SceneObject> start, buy, cashPanel, modeSelection, panel;
    Ref<Text> counter, price, coinsText;

    Selector() {
        Load([&](Scene& s) {
            MenuWorld::PlaceServices(s);
            panel = &s.CreateObject("ItemSelector");
            auto& m = panel->AddComponent<MainMenuManager>();
            manager = &m;
            const char* names[] = {"Rookie", "Pro", "Legend"};
            const int32_t prices[] = {0, 300, 900};
            const int32_t ads[] = {0, 2, 3};
            for (int i = 0; i < 3; ++i) {
                Bikes b;
                b.name = names[i];
                b.price = prices[i];
                // Both fields start equal. Counting an ad lowers adsToUnlock while the total
                // stays, so the counter text reads "3/3", then "2/3".
                b.adsToUnlock = b.totalAdsToUnlock = ads[i];
                SceneObject& card = panel->CreateChild(std::string(names[i]) + "Card");
                card.CreateChild("Lock");
                b.bike = &card;
                m.PlayerButt.push_back(b);
                m.PlayerModel.push_back(&panel->CreateChild(std::string(names[i]) + "Model"));
                // Child 0 is the lock only because it is created before any other child of the
                // card. A shoe created earlier would end up in the locks list instead.
                m.locks.push_back(card.GetChild(0));
                Shoes shoes;
                // The pairs cost 50, 100 and 150, so the shoes of item 0 sell for 50.
                shoes.price = 50 * (i + 1);
                for (int k = 0; k < 2; ++k)
                    shoes.shoes.push_back(&card.CreateChild("Shoe" + std::to_string(k)));
                m.ShoesButton.push_back(shoes);
                m.ShoeLock.push_back(&card.CreateChild("ShoeLock"));
            }
            start = m.startBtn = &panel->CreateChild("Start");
            buy = m.buyBtn = &panel->CreateChild("Buy");
            cashPanel = m.NotEnoughCashPanel = &panel->CreateChild("NotEnoughCash");
            // Starts hidden, so that finding it active later proves the manager opened it.
            cashPanel->SetActive(false);
            m.BikeSelection = panel;
            modeSelection = m.ModeSelection = &s.CreateObject("ModeSelection");
            modeSelection->SetActive(false);
            price = m.bikePriceText = &panel->CreateChild("Price").AddComponent<Text>();
            counter = m.buyBikesWithAds = &panel->CreateChild("Counter").AddComponent<Text>();
            coinsText = m.CoinsText = &panel->CreateChild("Coins").AddComponent<Text>();
            m.shoeby = &panel->CreateChild("ShoeBuy");
        });
        // Runs the first frame after loading, so the free item is already shown and selected when
        // a test gets the world.
        Frame();
    }
    MainMenuManager& m() { return *manager; }
};
}  // namespace

TEST(MainMenuManagerTest, FirstStartShowsAndSelectsTheFreeItem) {
    Selector w;
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("SelectedBike", -1), 0);
    EXPECT_TRUE(w.start->activeSelf());
    EXPECT_FALSE(w.buy->activeSelf());
    EXPECT_TRUE(w.m().PlayerModel[0]->activeSelf());
    EXPECT_TRUE(w.m().PlayerButt[0].isUnlocked);
    MenuWorld::SetCash(70);
    // The text is read only after another frame, so the test does not ask for an immediate update.
    w.Frame();
    EXPECT_EQ(w.coinsText->text, "70");
}

TEST(MainMenuManagerTest, ALockedItemShowsPriceAndCounterButIsNotSelected) {
    Selector w;
    w.m().OnClickBike(2);
    EXPECT_EQ(w.price->text, "900");
    EXPECT_EQ(w.counter->text, "3/3");
    EXPECT_FALSE(w.start->activeSelf());
    EXPECT_TRUE(w.buy->activeSelf());
    EXPECT_TRUE(w.m().PlayerModel[2]->activeSelf());
    EXPECT_FALSE(w.m().PlayerModel[0]->activeSelf());
    // Opening a locked item changes what is shown but not the stored choice, which stays on item
    // 0.
    EXPECT_EQ(Prefs::GetInt("SelectedBike"), 0);
    w.m().OnClickBike(3);  // past the list: ignored
    EXPECT_EQ(w.m().bikeNum, 2);
}

TEST(MainMenuManagerTest, BuyingNeedsABalanceOfAtLeastThePrice) {
    // With shortBy 0 the balance is exactly 300 and drops to 0. With shortBy 1 it is 299, and the
    // purchase must leave both the cash and the item's key untouched.
    for (const int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        Selector w;
        w.m().OnClickBike(1);
        MenuWorld::SetCash(300 - shortBy);
        w.m().OnClickBuyBike();
        if (shortBy == 0) {
            EXPECT_EQ(MenuWorld::Cash(), 0);
            EXPECT_EQ(Prefs::GetInt("Pro"), 1);
            EXPECT_EQ(Prefs::GetInt("Unlocked"), 1);
            EXPECT_EQ(Prefs::GetInt("SelectedBike"), 1);
            EXPECT_FALSE(w.m().locks[1]->activeSelf());
            EXPECT_TRUE(w.start->activeSelf());
            EXPECT_TRUE(w.log().Contains("bought"));
        } else {
            EXPECT_EQ(MenuWorld::Cash(), 299);
            EXPECT_FALSE(Prefs::HasKey("Pro"));
            EXPECT_TRUE(w.cashPanel->activeSelf());
        }
    }
}

TEST(MainMenuManagerTest, ThreeWatchedAdsUnlockWithoutCashOnTheThirdAndOpenOnlyThatCard) {
    Selector w;
    MenuWorld::SetCash(40);
    w.m().OnClickBike(2);
    w.Step(1.0);  // the rewarded ad loads
    struct Watch {
        const char* counter;
        bool unlocked;
    };
    // Each entry holds the state after one more ad. Only the third, which brings the counter to 0,
    // unlocks the item and makes it the stored selection.
    for (const Watch watch : {Watch{"2/3", false}, Watch{"1/3", false}, Watch{"0/3", true}}) {
        SCOPED_TRACE(watch.counter);
        w.m().WatchAd();
        w.Step(0.2);
        ASSERT_TRUE(w.ads->adOnScreen());
        // The reward is earned while the ad is still on screen, then the ad is closed. The counter
        // is read after the step that follows.
        w.ads->EarnReward();
        w.ads->Close();
        w.Step(1.0);  // the reward reaches the selector, the next ad loads
        EXPECT_EQ(w.counter->text, watch.counter);
        EXPECT_EQ(w.m().PlayerButt[2].isUnlocked, watch.unlocked);
        EXPECT_EQ(Prefs::GetInt("Legend"), watch.unlocked ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("SelectedBike"), watch.unlocked ? 2 : 0);
        EXPECT_EQ(w.start->activeSelf(), watch.unlocked);
        EXPECT_EQ(w.buy->activeSelf(), !watch.unlocked);
        // Each card wears its own lock: Legend's opens with its last ad, Pro's stays on.
        EXPECT_EQ(w.m().locks[2]->activeSelf(), !watch.unlocked);
        EXPECT_TRUE(w.m().locks[1]->activeSelf());
        EXPECT_FALSE(w.m().locks[0]->activeSelf());
    }
    // The 40 set at the start is still there, so unlocking by ads takes no cash.
    EXPECT_EQ(MenuWorld::Cash(), 40);
    // Unlocked, the item asks for no more ads.
    w.m().WatchAd();
    w.Step(0.2);
    EXPECT_FALSE(w.ads->adOnScreen());
}

TEST(MainMenuManagerTest, CountingAdsByHandUnlocksOnlyAtZero) {
    struct Case {
        int total, watched;
        bool unlocked;
    };
    // Each item is tried one ad short and at its exact total. The last case counts one ad too
    // many, and the item must stay unlocked.
    for (const Case c :
         {Case{3, 2, false}, Case{3, 3, true}, Case{2, 1, false}, Case{2, 2, true}, Case{2, 3, true}}) {
        SCOPED_TRACE(std::to_string(c.watched) + " of " + std::to_string(c.total));
        Selector w;
        // Picks the item by its ad total: Legend at index 2 needs three, Pro at index 1 needs two.
        w.m().OnClickBike(c.total == 3 ? 2 : 1);
        for (int i = 0; i < c.watched; ++i) w.m().BuyBikeWithAds();
        const Bikes& item = w.m().PlayerButt[static_cast<size_t>(w.m().bikeNum)];
        EXPECT_EQ(item.isUnlocked, c.unlocked);
        EXPECT_EQ(Prefs::GetInt(item.name), c.unlocked ? 1 : 0);
        // The count is not held at zero: three ads on the item that needs two leave 2 - 3 = -1.
        EXPECT_EQ(item.adsToUnlock, c.total - c.watched);
    }
}

// One ad is counted in both rounds and both show "2/3" at first. They differ only after the scene
// is loaded again, where the count survives only if WatchAdToUnlock was called before.
TEST(MainMenuManagerTest, TheAdCounterIsRestoredOnlyAfterWatchAdToUnlock) {
    for (const bool pressed : {true, false}) {
        SCOPED_TRACE(pressed);
        {
            Selector w;
            w.m().OnClickBike(2);
            if (pressed) w.m().WatchAdToUnlock();
            w.m().BuyBikeWithAds();
            EXPECT_EQ(w.counter->text, "2/3");
            // The menu scene again, in the same store.
            w.Load([&](Scene& s) {
                MenuWorld::PlaceServices(s);
                auto& m = s.CreateObject("ItemSelector").AddComponent<MainMenuManager>();
                // Legend sits at index 1 here but at index 2 in the first scene, so the count can
                // come back only if it is kept by the item's name and not by its position.
                for (const char* name : {"Rookie", "Legend"}) {
                    Bikes b;
                    b.name = name;
                    b.adsToUnlock = b.totalAdsToUnlock = name[0] == 'L' ? 3 : 0;
                    m.PlayerButt.push_back(b);
                }
                m.buyBikesWithAds = &s.CreateObject("Counter").AddComponent<Text>();
                // The world must point at the new component, because the old one belongs to the
                // replaced scene. For the same reason the counter is read below through the
                // manager and not through w.counter.
                w.manager = &m;
            });
            w.Frame();
            w.manager->OnClickBike(1);
            EXPECT_EQ(w.manager->buyBikesWithAds->text, pressed ? "2/3" : "3/3");
        }
    }
}

TEST(MainMenuManagerTest, WatchAdAsksForARewardedAdThatCountsOneAd) {
    Selector w;
    w.m().OnClickBike(2);
    w.Step(1.0);
    w.m().WatchAd();
    EXPECT_EQ(Prefs::GetInt("LegendPressed"), 1);
    w.Step(0.2);
    ASSERT_TRUE(w.ads->adOnScreen());
    // Asking for the ad and showing it count nothing. The text changes only once the reward is
    // earned.
    EXPECT_EQ(w.counter->text, "3/3");
    w.ads->EarnReward();
    w.Step(0.2);
    EXPECT_EQ(w.counter->text, "2/3");
    // The key stores the ads still to watch, not those watched: 3 - 1 = 2.
    EXPECT_EQ(Prefs::GetInt("Legendads"), 2);
}

TEST(MainMenuManagerTest, ShoesAreSoldForCashAndShownForTheSelectedItem) {
    for (const int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        Selector w;
        MenuWorld::SetCash(50 - shortBy);
        // No item was clicked, so this buys for item 0 at 50. A balance of 49 keeps the cash and
        // the lock and opens the panel.
        w.m().ShoeBuy();
        EXPECT_EQ(MenuWorld::Cash(), shortBy == 0 ? 0 : 49);
        EXPECT_EQ(w.m().ShoeLock[0]->activeSelf(), shortBy == 1);
        EXPECT_EQ(Prefs::GetInt("ShoeSelected"), shortBy == 0 ? 1 : 0);
        EXPECT_EQ(w.cashPanel->activeSelf(), shortBy == 1);
    }
    Selector w;
    w.m().ShoeSelec(1);
    EXPECT_FALSE(w.m().ShoesButton[0].shoes[0]->activeSelf());
    EXPECT_TRUE(w.m().ShoesButton[0].shoes[1]->activeSelf());
}

TEST(MainMenuManagerTest, StartGoesOnToTheModeSelection) {
    Selector w;
    w.m().OnClickReward();
    EXPECT_EQ(MenuWorld::Cash(), 100);
    w.m().BikeStartBtn();
    // The panel is both the manager's own object and its BikeSelection, so starting switches off
    // the object the manager sits on.
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_TRUE(w.modeSelection->activeSelf());
}
