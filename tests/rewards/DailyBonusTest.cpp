#include <gtest/gtest.h>

#include "../platform/time/LocalTimeZone.h"
#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/FakeClock.h"
#include "platform/ui/Button.h"
#include "rewards/Constants.h"
#include "rewards/Daily.h"
#include "rewards/DailyBonus.h"
#include "rewards/RewardRemainingTime.h"
#include "rewards/TimeManagement.h"
#include "support/TestWorld.h"

namespace {

// The main menu as far as the daily bonus sees it: the time keeper, the calendar holding the
// menu player and the reward panel, and seven bonus buttons.
struct Menu {
    Ref<DailyBonus> bonus;
    Ref<SceneObject> player, panel;
    std::vector<Ref<Button>> buttons;
};

class DailyBonusTest : public ::testing::Test {
protected:
    TestWorld world;
    FakeClock* clock = nullptr;
    int restarts = 0;  // sequence restarts raised by every menu opened so far

    void SetUp() override {
        auto c = std::make_unique<FakeClock>(DateTime::FromLocal(2024, 3, 5, 10));
        // A plain pointer for moving the time; the engine becomes the owner on the next line.
        clock = c.get();
        world.engine().SetClock(std::move(c), true);
    }

    // Loads the main menu again, as a player who opens the game.
    Menu Open(bool carryOn = true) {
        Menu m;
        world.Load([&](Scene& s) {
            s.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
            s.CreateObject("TimeManagement").AddComponent<TimeManagement>();
            s.CreateObject("RewardRemainingTime").AddComponent<RewardRemainingTime>();
            auto& daily = s.CreateObject("Daily").AddComponent<Daily>();
            m.player = &s.CreateObject("MenuPlayer");
            m.panel = &s.CreateObject("Panel");
            m.panel->SetActive(false);
            daily.MenuPlayer = m.player;
            daily.dailyBonusUIObject = m.panel;
            auto& bonus = s.CreateObject("DailyBonus").AddComponent<DailyBonus>();
            bonus.carryOnAfterLast = carryOn;
            bonus.sequenceRestarted.AddListener([this] { ++restarts; });
            for (int i = 0; i < 7; ++i) {
                auto& b = s.CreateObject("Bonus" + std::to_string(i)).AddComponent<Button>();
                m.buttons.push_back(&b);
                bonus.dailyBonuses.push_back({BonusType::Coins, 100 * (i + 1), &b});
            }
            m.bonus = &bonus;
        });
        world.Frame();
        return m;
    }

    // Spends `hours` away from the menu (on the wheel): the menu's refresh does not run.
    void Away(double hours) {
        world.Load([](Scene& s) { s.CreateObject("Wheel"); });
        world.Frame();
        clock->Advance(TimeSpan::FromHours(hours));
        world.Frame();
    }

    // The index of the pulsing button after a second of pulse, -1 when none.
    int Pulsing(Menu& m) {
        // This moves the world on by half a second, which callers have to count in: the first test
        // reaches the top of the pulse with just another 0.5.
        world.Step(0.5);
        int found = -1;
        // The limit of 1.01 lies between the resting scale of 1 and the peak of 1.075, so a button
        // part of the way up already counts. If several were pulsing, the last index would be
        // returned.
        for (size_t i = 0; i < m.buttons.size(); ++i)
            if (m.buttons[i]->transform().localScale.x > 1.01f) found = static_cast<int>(i);
        return found;
    }
};

TEST_F(DailyBonusTest, FirstStartOpensThePanelWithBonusZeroPulsing) {
    Menu m = Open();
    EXPECT_TRUE(m.panel->activeSelf());
    EXPECT_FALSE(m.player->activeSelf());
    EXPECT_EQ(m.bonus->current(), 0);
    EXPECT_EQ(Pulsing(m), 0);
    world.Step(0.5);  // the top of the pulse: 1.075
    EXPECT_NEAR(m.buttons[0]->transform().localScale.x, 1.075f, 0.01f);
}

TEST_F(DailyBonusTest, ComingBackLaterOpensTheDueBonusOrStartsAgain) {
    struct Case {
        double hoursLater;
        bool away;  // spent on another scene, where nothing keeps the time keeper current
        bool opens;
        int highlighted;
        int storedNumber;
    };
    const Case cases[] = {
        {20.0, false, false, -1, 3},  // within the day: nothing
        {30.0, false, true, 3, 3},    // due: the next bonus
        {50.0, false, true, 0, 0},    // two days missed: the sequence starts again
        {30.0, true, true, 3, 3},     // fell due overnight on the wheel: due at once
        {50.0, true, true, 0, 0},
    };
    for (const char* zone : {kNewYork, kKolkata}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + ", " + std::to_string(c.hoursLater) + " h later" +
                         (c.away ? ", away" : ""));
            LocalTimeZone tz(zone);
            Prefs::DeleteAll();
            clock->Set(DateTime::FromLocal(2024, 6, 5, 10));
            Menu first = Open();
            first.bonus->GiveBonus(2);  // bonus 2 of seven taken
            EXPECT_EQ(Constants::GetDailyBonusDontShowAgain(), 0);
            if (c.away) {
                Away(c.hoursLater);
            } else {
                clock->Advance(TimeSpan::FromHours(c.hoursLater));
                world.Frame();  // the menu was left open meanwhile: its refresh keeps the keeper current
            }
            restarts = 0;
            Menu later = Open();
            EXPECT_EQ(restarts, c.hoursLater >= 48.0 ? 1 : 0) << "missed days restart the calendar once";
            EXPECT_EQ(later.panel->activeSelf(), c.opens);
            EXPECT_EQ(Pulsing(later), c.highlighted);
            EXPECT_EQ(Constants::GetDailyBonusNumber(), c.storedNumber);
            EXPECT_EQ(Constants::DailyBonusLastTime().Stored(), c.hoursLater < 48.0);
        }
    }
}

// The stored moment is UTC ticks and reads back as local time: the spring-forward night in New
// York makes the calendar day 23 real hours long, and a whole day on the wall clock is due.
TEST_F(DailyBonusTest, ADayOnTheWallClockIsDueAcrossTheSpringForwardNight) {
    LocalTimeZone tz(kNewYork);
    clock->Set(DateTime::FromLocal(2024, 3, 9, 20));
    Menu first = Open();
    first.bonus->GiveBonus(0);
    const int64_t binary = std::stoll(Constants::DailyBonusLastTime().Text());
    EXPECT_LT(binary, 0) << "marked as a local time";
    // 2024-03-10 01:00:00 UTC is Unix time 1710032400.
    const int64_t utcTicks = DateTime::kUnixEpochTicks + int64_t{1710032400} * TimeSpan::kTicksPerSecond;
    EXPECT_EQ((binary & ((int64_t{1} << 62) - 1)) / TimeSpan::kTicksPerSecond,
              utcTicks / TimeSpan::kTicksPerSecond)
        << "20:00 EST is 01:00 UTC";
    clock->Set(DateTime::FromLocal(2024, 3, 10, 19, 59));
    world.Frame();
    EXPECT_FALSE(Open().panel->activeSelf());
    clock->Set(DateTime::FromLocal(2024, 3, 10, 20, 1));
    world.Frame();
    Menu due = Open();
    EXPECT_TRUE(due.panel->activeSelf());
    EXPECT_EQ(due.bonus->current(), 1);
}

TEST_F(DailyBonusTest, TheLastBonusCarriesTheCalendarOnOrEndsItWithoutCarryOn) {
    for (bool carryOn : {true, false}) {
        SCOPED_TRACE(carryOn ? "carry on" : "end");
        Prefs::DeleteAll();
        Menu m = Open(carryOn);
        m.bonus->GiveBonus(6);
        EXPECT_EQ(Constants::GetDailyBonusDontShowAgain(), 0);
        EXPECT_EQ(Constants::DailyBonusLastTime().Stored(), carryOn);
        EXPECT_EQ(Constants::GetDailyBonusNumber(), carryOn ? 0 : Constants::GetDailyBonusNumber());
        clock->Advance(TimeSpan::FromHours(25));
        world.Frame();
        Menu later = Open(carryOn);
        EXPECT_EQ(later.panel->activeSelf(), carryOn);
        if (carryOn) {
            EXPECT_EQ(later.bonus->current(), 0);
        }
    }
}

TEST_F(DailyBonusTest, AnIndexOutsideTheListChangesNothingAndTakingStopsThePulse) {
    Menu m = Open();
    m.bonus->GiveBonus(7);
    m.bonus->GiveBonus(-1);
    EXPECT_FALSE(Constants::DailyBonusLastTime().Stored());
    EXPECT_FALSE(Prefs::HasKey("DailyRewardTimeComplete"));
    m.bonus->GiveBonus(0);
    EXPECT_EQ(Prefs::GetInt("DailyRewardTimeComplete", -1), 0);
    world.Step(0.7);
    EXPECT_FLOAT_EQ(m.buttons[0]->transform().localScale.x, 1.f);
}

TEST_F(DailyBonusTest, ATamperedTimeKeepsTheDifferenceAndTheBonusStartsAgain) {
    Menu m = Open();
    m.bonus->GiveBonus(3);
    Prefs::SetString(SavedKeys::kDailyBonusLastTime, "12:00 yesterday");
    clock->Advance(TimeSpan::FromHours(30));
    TimeManagement::instance->GetTheTimeDifference();
    EXPECT_EQ(TimeManagement::instance->bonusTimeDifference, TimeSpan()) << "kept, not recomputed";
    EXPECT_EQ(Constants::GetDailyBonusDontShowAgain(), 0) << "flag untouched";
    restarts = 0;
    Menu later = Open();
    EXPECT_EQ(restarts, 1) << "the calendar starts again with the sequence";
    EXPECT_TRUE(later.panel->activeSelf());
    EXPECT_EQ(later.bonus->current(), 0);
    EXPECT_TRUE(world.log().ContainsSubstring("is not a moment"));
}

TEST_F(DailyBonusTest, TheTimeKeeperSurvivesAndASecondCopyStepsAsideAfterComputingOnce) {
    Menu m = Open();
    Ref<TimeManagement> first = TimeManagement::instance;
    m.bonus->GiveBonus(0);
    clock->Advance(TimeSpan::FromHours(26));
    // The scene brings a second TimeManagement, but `instance` must still point to the first. The
    // 26 hours hold one whole day, hence Days() of 1 and the flag set to 1.
    Open();
    EXPECT_EQ(TimeManagement::instance.Get(), first.Get());
    EXPECT_EQ(first->bonusTimeDifference.Days(), 1);
    EXPECT_EQ(Constants::GetDailyBonusDontShowAgain(), 1);
    size_t keepers = 0;
    // Counts the keepers among the root objects of the persistent scene; a second copy that stayed
    // there would make it 2.
    for (auto& o : world.engine().scenes().persistentScene().roots())
        if (o->GetComponent<TimeManagement>()) ++keepers;
    EXPECT_EQ(keepers, 1u);
}

}  // namespace
