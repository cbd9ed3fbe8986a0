#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "../platform/time/LocalTimeZone.h"
#include "core/SavedKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/TimeSpan.h"
#include "platform/tween/Tweener.h"
#include "rewards/Constants.h"
#include "rewards/WheelFixture.h"

namespace {

int Cash() {
    return GameConfiguration::GetIntegerGameKeyValue("Cash");
}

// The result line names what collecting pays: the amount in cash, with single spaces, whatever
// the sector (a big win's thousands separator included).
TEST(SpinCoolDown, TheResultLineSaysTheCashThatCollectingPays) {
    const std::vector<int> amounts{150, 5000, 1, 1000000};
    const char* kLines[] = {"Congrats! You won 150 cash!", "Congrats! You won 5,000 cash!",
                            "Congrats! You won 1 cash!", "Congrats! You won 1,000,000 cash!"};
    for (size_t i = 0; i < amounts.size(); ++i) {
        SCOPED_TRACE(amounts[i]);
        TestWorld world;
        UseFakeClock(world, DateTime::FromLocal(2024, 6, 1, 9));
        Wheel w = BuildWheel(world, amounts);
        SpinTo(world, w, static_cast<int>(i));
        const std::string line = w.Message();
        EXPECT_EQ(line, kLines[i]);
        EXPECT_EQ(line.find("  "), std::string::npos);
        std::string lower = line;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(lower.find("coin"), std::string::npos);
        const int before = Cash();
        w.wheel->RewardCollect();
        EXPECT_EQ(Cash() - before, amounts[i]);
    }
}

TEST(SpinCoolDown, FirstVisitSpinsShowsTheWinAndCollectStartsTheCoolDown) {
    TestWorld world;
    UseFakeClock(world, DateTime::FromLocal(2024, 6, 1, 9));
    Wheel w = BuildWheel(world);
    EXPECT_FALSE(w.timeText->activeSelf());
    EXPECT_FALSE(w.collect->activeSelf());
    EXPECT_TRUE(w.SpinTouchable());
    EXPECT_EQ(Prefs::GetInt("SpinOn", -1), 0);

    SpinTo(world, w, 1);  // 200
    SpinTo(world, w, 4);  // a second spin before collecting: the last one counts
    EXPECT_EQ(w.Message(), "Congrats! You won 500 cash!");
    EXPECT_TRUE(w.collect->activeSelf());
    EXPECT_TRUE(w.spinButton->interactable);

    w.wheel->RewardCollect();
    EXPECT_EQ(Cash(), 500);
    EXPECT_EQ(w.cash->text, "500");
    EXPECT_EQ(w.Message(), "Come Back Every Day For Free Spin");
    EXPECT_TRUE(w.timeText->activeSelf());
    EXPECT_FALSE(w.collect->activeSelf());
    EXPECT_FALSE(w.spin->activeSelf());
    EXPECT_EQ(Prefs::GetInt("SpinRewardCollected"), 1);
    EXPECT_TRUE(DateTime::TryParseBinaryText(Constants::SpinLastTime().Text()));
    world.Frame();
    EXPECT_EQ(w.Countdown(), "23:59:59");

    w.wheel->RewardCollect();  // nothing is waiting any more: a second press pays nothing
    EXPECT_EQ(Cash(), 500);
}

// Comes back to the wheel `hours` after collecting, in the same data (a fresh scene).
struct Visit {
    double hours;
    std::string countdown;  // "" when hidden
    bool spinnable;
};

TEST(SpinCoolDown, ComingBackLaterCountsDownThenFreesTheWheel) {
    // The remainder is 24 hours less the time away, less the frame that has run. After 3 hours,
    // 21:00:00 becomes 20:59:59. After 23.99 hours, 0.01 h or 36 seconds are left, shown as
    // 0:0:35. Thirty hours is past the day, so the label is hidden.
    const Visit visits[] = {
        {3.0, "20:59:59", false},
        {23.99, "0:0:35", false},
        {30.0, "", true},
    };
    // The time is stored in UTC and compared in local time, so the same waits must give the same
    // countdown in different zones.
    for (const char* zone : {kNewYork, kKolkata}) {
        for (const Visit& v : visits) {
            SCOPED_TRACE(std::string(zone) + ", " + std::to_string(v.hours) + " h later");
            LocalTimeZone tz(zone);
            TestWorld world;
            FakeClock& clock = UseFakeClock(world, DateTime::FromLocal(2024, 6, 1, 9));
            {
                // The braces end the first visit's handles before the scene is built again; the
                // stored flag and time are what the second visit has to go by.
                Wheel w = BuildWheel(world);
                SpinTo(world, w, 2);
                w.wheel->RewardCollect();
                w.wheel->Menu();
            }
            clock.Advance(TimeSpan::FromHours(v.hours));
            Wheel w = BuildWheel(world);
            world.Frame();
            EXPECT_EQ(w.timeText->activeSelf(), !v.countdown.empty());
            if (!v.countdown.empty()) {
                EXPECT_EQ(w.Countdown(), v.countdown);
            }
            EXPECT_EQ(w.SpinTouchable(), v.spinnable);
            // Freeing the wheel also clears the stored flag; while the countdown runs it stays at
            // 1.
            EXPECT_EQ(Prefs::GetInt("SpinRewardCollected"), v.spinnable ? 0 : 1);
            EXPECT_FALSE(w.collect->activeSelf()) << "nothing was spun: no win to collect";
            if (!v.spinnable) {
                EXPECT_EQ(w.Message(), "Come Back Every Day For Free Spin");
                EXPECT_FALSE(w.arrow->isBlinking());
            }
            EXPECT_EQ(Prefs::GetInt("SpinOn"), 0);
        }
    }
}

TEST(SpinCoolDown, StayingOnTheWheelFreesItInTheFrameADayIsOver) {
    TestWorld world;
    FakeClock& clock = UseFakeClock(world, DateTime::FromLocal(2024, 6, 1, 9));
    Wheel w = BuildWheel(world);
    SpinTo(world, w, 0);
    w.wheel->RewardCollect();
    // Leaves half a second of the day. The single frame after it is too short to use that up,
    // while the 0.6 second step crosses the limit.
    clock.Advance(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(0.5));
    world.Frame();
    EXPECT_EQ(Prefs::GetInt("SpinRewardCollected"), 1);
    EXPECT_FALSE(w.SpinTouchable());
    world.Step(0.6);
    EXPECT_EQ(Prefs::GetInt("SpinRewardCollected"), 0);
    EXPECT_FALSE(w.timeText->activeSelf());
    EXPECT_TRUE(w.SpinTouchable());
    EXPECT_FALSE(w.collect->activeSelf());
    // And the freed wheel spins and pays again.
    SpinTo(world, w, 7);
    w.wheel->RewardCollect();
    // 100 from sector 0 and 1000 from sector 7.
    EXPECT_EQ(Cash(), 1100);
}

// Across the spring-forward night in New York: a day on the wall clock is what counts, as the
// collection time is kept in UTC and read back in local time.
TEST(SpinCoolDown, ADayOnTheWallClockAcrossADaylightSavingChange) {
    LocalTimeZone tz(kNewYork);
    TestWorld world;
    FakeClock& clock = UseFakeClock(world, DateTime::FromLocal(2024, 3, 9, 12));
    {
        Wheel w = BuildWheel(world);
        SpinTo(world, w, 0);
        w.wheel->RewardCollect();
    }
    clock.Set(DateTime::FromLocal(2024, 3, 10, 11));  // 22 real hours, 23 on the wall clock
    Wheel w = BuildWheel(world);
    world.Frame();
    // On the wall clock 23 of the 24 hours have gone, so one hour and a few seconds remain. The
    // seconds depend on how long the spin ran and are left out of the comparison.
    EXPECT_EQ(w.Countdown().substr(0, 4), "1:0:");  // collected a few seconds after noon
    EXPECT_FALSE(w.SpinTouchable());
    // Ten seconds after noon covers the roughly three seconds the spin took before collecting.
    // Just 23 real hours have passed by then.
    clock.Set(DateTime::FromLocal(2024, 3, 10, 12, 0, 10));
    world.Frame();
    EXPECT_TRUE(w.SpinTouchable());
}

TEST(SpinCoolDown, ATamperedCollectionTimeStartsTheCoolDownAgainWithoutACrash) {
    TestWorld world;
    UseFakeClock(world, DateTime::FromLocal(2024, 6, 1, 9));
    Prefs::SetInt("SpinRewardCollected", 1);
    Prefs::SetString(SavedKeys::kSpinLastTime, "yesterday");
    Wheel w = BuildWheel(world);
    world.Frame();
    EXPECT_EQ(w.Countdown(), "23:59:59");
    EXPECT_TRUE(world.log().ContainsSubstring("is not a moment"));
    EXPECT_TRUE(DateTime::TryParseBinaryText(Constants::SpinLastTime().Text()));
}

// The collection adds as every payment does: a balance at the top stays there, never wraps.
TEST(SpinCoolDown, CollectingOntoTheLargestBalanceKeepsIt) {
    TestWorld world;
    UseFakeClock(world, DateTime::FromLocal(2024, 6, 1, 9));
    GameConfiguration::SetIntegerGameKeyValue("Cash", 2147483647);
    Wheel w = BuildWheel(world);
    SpinTo(world, w, 4);  // 500
    w.wheel->RewardCollect();
    EXPECT_EQ(Cash(), 2147483647);
    EXPECT_EQ(w.cash->text, "2147483647");
}

// A clock set back before the collection: the whole cool-down shows, with one warning, and the
// wheel is free only a whole day after that collection.
TEST(SpinCoolDown, AClockSetBackBeforeTheCollectionWaitsADayAfterIt) {
    TestWorld world;
    FakeClock& clock = UseFakeClock(world, DateTime::FromLocal(2024, 6, 1, 9));
    {
        Wheel w = BuildWheel(world);
        SpinTo(world, w, 4);
        w.wheel->RewardCollect();
    }
    clock.Advance(TimeSpan::FromHours(-5));
    Wheel w = BuildWheel(world);
    for (int i = 0; i < 3; ++i) world.Frame();
    EXPECT_EQ(w.Countdown(), "23:59:59");
    EXPECT_FALSE(w.SpinTouchable());
    size_t warnings = 0;
    for (const std::string& line : world.log().lines())
        warnings += line.find("is before the last collection") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1u);
    clock.Advance(TimeSpan::FromHours(28.9));  // 23.9 h after the collection
    world.Frame();
    EXPECT_FALSE(w.SpinTouchable());
    clock.Advance(TimeSpan::FromHours(0.2));
    world.Frame();
    EXPECT_TRUE(w.SpinTouchable());
    EXPECT_EQ(Cash(), 500);
}

TEST(SpinCoolDown, ASecondTimerStepsAsideAndTheCountdownHasNoLeadingZeros) {
    TestWorld world;
    Wheel w = BuildWheel(world);
    Ref<SceneObject> extra = &world.scene().CreateObject("Timer2");
    extra->AddComponent<Timer>();
    // The surplus timer's object is gone after this frame, which empties the Ref; the first timer
    // remains the instance.
    world.Frame();
    EXPECT_FALSE(extra);
    EXPECT_EQ(Timer::instance.Get(), w.timer.Get());
    EXPECT_EQ(Timer::Countdown(TimeSpan(23, 5, 9)), "23:5:9");
    // The sum is 46 hours, that is one day and 22 hours. The countdown shows the hours within the
    // day and leaves the whole day out.
    EXPECT_EQ(Timer::Countdown(TimeSpan(-2, 0, 0) + TimeSpan(24, 0, 0) + TimeSpan(24, 0, 0)), "22:0:0");
}

}  // namespace
