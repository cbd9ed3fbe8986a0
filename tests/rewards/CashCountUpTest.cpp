#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/GameConfiguration.h"
#include "core/SoundsManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "rewards/CashCountUp.h"
#include "rewards/Daily.h"
#include "rewards/RewardConfetti.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/SceneCatalog.h"
#include "support/GamePlayWorld.h"
#include "support/TestWorld.h"

namespace {

int Cash() {
    return GameConfiguration::GetIntegerGameKeyValue("Cash");
}

// A returning player's main menu, as the game builds it, with `cash` in the balance.
struct Menu {
    GamePlayWorld g;

    explicit Menu(int cash) {
        Prefs::SetInt("Consent", 1);
        Prefs::SetInt("Firstshow", 1);
        Prefs::SetInt("Privacy", 1);
        GameConfiguration::SetIntegerGameKeyValue("Cash", cash);
        LongLivedObjects::Place(g.engine().scenes().persistentScene(), g.content());
        g.engine().scenes().LoadSceneNow(SceneCatalog::kMainMenu);
        g.world().Frames(2);
    }
    SceneObject& Find(const std::string& path) {
        SceneObject* o = g.engine().scenes().Find(path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    int Shown(const std::string& label) { return std::stoi(Find(label).GetComponent<Text>()->text); }
    static int Ticks() { return SoundsManager::instance->cashTick->playCount(); }

    // Runs `seconds` of frames; checks that `label` only counts up, from `from` to `to`, and
    // returns the ticks heard.
    int Count(const std::string& label, int from, int to, double seconds) {
        const int ticks = Ticks();
        int last = from;
        bool between = false;
        for (double t = 0; t < seconds; t += TestWorld::kStep) {
            g.world().Frame();
            const int now = Shown(label);
            EXPECT_GE(now, last) << "counts up only";
            EXPECT_LE(now, to);
            between = between || (now > from && now < to);
            last = now;
        }
        EXPECT_TRUE(between) << "the cash comes in, it does not jump";
        EXPECT_EQ(last, to);
        return Ticks() - ticks;
    }
};

// The day's claim: the card's balance counts the day's cash in with a tick at every step, and
// the confetti bursts over the panel (the particle under its dimmed backdrop stays still).
TEST(CashCountUp, TheSevenDayClaimCountsTheCashInWithTicksAndBurstsConfettiOverThePanel) {
    Menu m(1000);
    ASSERT_TRUE(m.Find("DailyRewardPanel").activeInHierarchy()) << "the day's reward opens by itself";
    EXPECT_EQ(m.Shown("DailyCashText"), 1000);
    const int particles = Daily::instance->particle->playCount();
    m.g.Click("Day1");
    EXPECT_EQ(Cash(), 1200) << "paid at once";
    EXPECT_LT(m.Shown("DailyCashText"), 1200);
    EXPECT_EQ(m.Count("DailyCashText", 1000, 1200, CashCountUp::kSeconds + 0.2), CashCountUp::kTicks - 1);

    SceneObject& panel = m.Find("DailyRewardPanel");
    SceneObject& confetti = m.Find("DailyConfetti");
    EXPECT_EQ(panel.GetChild(panel.childCount() - 1), &confetti) << "drawn last, over the card";
    EXPECT_EQ(Daily::instance->particle->playCount(), particles) << "nothing bursts under the backdrop";
    auto* burst = confetti.GetComponent<RewardConfetti>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->playing());
    EXPECT_TRUE(confetti.GetChild(0)->activeSelf());
    m.g.world().Step(RewardConfetti::kSeconds);
    EXPECT_FALSE(burst->playing());
    EXPECT_FALSE(confetti.GetChild(0)->activeSelf()) << "the pieces are put away";
}

// The chest's payment counts into the menu's balance, over the menu's own refresh of it.
TEST(CashCountUp, TheChestsPaymentCountsIntoTheMenusBalance) {
    Menu m(40);
    m.Find("DailyRewardPanel").SetActive(false);
    m.g.Click("ChestButton");
    EXPECT_EQ(Cash(), 40 + 250);
    EXPECT_EQ(m.Count("MenuCanvas/TopBar/CashBox/CashText", 40, 290, CashCountUp::kSeconds + 0.2),
              CashCountUp::kTicks - 1);
}

// The counter alone: a payment during a count carries on from what shows, a purchase shows at
// once, nothing is counted when nothing came in, and a balance at the top of the int range
// counts without wrapping.
TEST(CashCountUp, APaymentDuringACountCarriesOnAndAPurchaseShowsAtOnce) {
    TestWorld world;
    Ref<CashCountUp> counter;
    Ref<Text> label;
    world.Load([&](Scene& s) {
        s.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
        SceneObject& o = s.CreateObject("Balance");
        label = &o.AddComponent<Text>();
        counter = &o.AddComponent<CashCountUp>();
        counter->label = label;
    });
    GameConfiguration::SetIntegerGameKeyValue("Cash", 100);
    world.Frame();
    EXPECT_EQ(label->text, "100");

    GameConfiguration::SetIntegerGameKeyValue("Cash", 600);
    counter->CountFrom(100);
    world.Step(CashCountUp::kSeconds / 2);
    const int half = counter->shown();
    EXPECT_GT(half, 100);
    EXPECT_LT(half, 600);
    GameConfiguration::SetIntegerGameKeyValue("Cash", 900);  // paid again
    world.Frame();
    EXPECT_TRUE(counter->counting());
    EXPECT_GE(counter->shown(), half) << "never back down";
    world.Step(CashCountUp::kSeconds + 0.1);
    EXPECT_EQ(label->text, "900");
    EXPECT_FALSE(counter->counting());

    GameConfiguration::SetIntegerGameKeyValue("Cash", 1900);
    counter->CountFrom(900);
    world.Frame();
    GameConfiguration::SetIntegerGameKeyValue("Cash", 50);  // spent during the count
    world.Frame();
    EXPECT_EQ(label->text, "50");
    EXPECT_FALSE(counter->counting());

    counter->CountFrom(50);
    EXPECT_FALSE(counter->counting()) << "nothing came in";
    counter->CountFrom(80);
    EXPECT_EQ(label->text, "50");

    GameConfiguration::SetIntegerGameKeyValue("Cash", INT_MAX);
    counter->CountFrom(INT_MAX - 1000);
    for (int f = 0; f < 90; ++f) {
        world.Frame();
        EXPECT_GE(counter->shown(), INT_MAX - 1000);
    }
    EXPECT_EQ(label->text, std::to_string(INT_MAX));
}

}  // namespace
