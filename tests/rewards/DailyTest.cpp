#include <gtest/gtest.h>

#include "core/GameConfiguration.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/DateTime.h"
#include "platform/time/FakeClock.h"
#include "platform/ui/Button.h"
#include "rewards/Daily.h"
#include "scenes/RewardContent.h"
#include "scenes/SoundRig.h"
#include "support/TestWorld.h"

namespace {
// The seven days with their three faces, as the scene authors them: every face shown, so a
// redraw that skips a day leaves all three up.
struct Calendar {
    Ref<Daily> daily;
    // Indexed from zero while the days count from one: day 3 is off[2], active[2], check[2] and
    // buttons[2].
    std::vector<Ref<SceneObject>> off, active, check;
    std::vector<Ref<Button>> buttons;
};

Calendar Build(TestWorld& world, int dayOfMonth = 15, int hour = 12) {
    world.engine().SetClock(std::make_unique<FakeClock>(DateTime::FromLocal(2024, 3, dayOfMonth, hour)));
    Calendar c;
    world.Load([&](Scene& s) {
        s.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
        SoundRig::Place(s);
        auto& daily = s.CreateObject("Daily").AddComponent<Daily>();
        daily.claimCash = RewardContent().dailyCash;
        daily.particle = &s.CreateObject("Particles").AddComponent<ParticleSystem>();
        for (int n = 1; n <= Daily::kDays; ++n) {
            SceneObject& day = s.CreateObject("Day" + std::to_string(n));
            c.off.push_back(&day.CreateChild("Off"));
            c.active.push_back(&day.CreateChild("Active"));
            c.check.push_back(&day.CreateChild("Check"));
            c.buttons.push_back(&day.AddComponent<Button>());
            daily.Rewardbuttons.push_back(c.buttons.back());
        }
        daily.Off_1 = c.off[0], daily.Active_1 = c.active[0], daily.Check_1 = c.check[0];
        daily.Off_2 = c.off[1], daily.Active_2 = c.active[1], daily.Check_2 = c.check[1];
        daily.Off_3 = c.off[2], daily.Active_3 = c.active[2], daily.Check_3 = c.check[2];
        daily.Off_4 = c.off[3], daily.Active_4 = c.active[3], daily.Check_4 = c.check[3];
        daily.Off_5 = c.off[4], daily.Active_5 = c.active[4], daily.Check_5 = c.check[4];
        daily.Off_6 = c.off[5], daily.Active_6 = c.active[5], daily.Check_6 = c.check[5];
        daily.Off_7 = c.off[6], daily.Active_7 = c.active[6], daily.Check_7 = c.check[6];
        c.daily = &daily;
    });
    world.Frame();
    return c;
}

// The face each day shows: 'L' locked, 'C' claimable, 'D' done, '?' anything else.
std::string Faces(const Calendar& c) {
    std::string out;
    for (int i = 0; i < Daily::kDays; ++i) {
        const bool o = c.off[i]->activeSelf(), a = c.active[i]->activeSelf(), k = c.check[i]->activeSelf();
        // A letter needs exactly one face up. Two faces at once, or none, give '?', so a
        // half-finished redraw cannot pass for a valid state.
        out += (o && !a && !k) ? 'L' : (!o && a && !k) ? 'C' : (!o && !a && k) ? 'D' : '?';
    }
    return out;
}

int Pressable(const Calendar& c) {
    // Gives the index of the one live button, -1 when there is none, and 99 when there are
    // several: a second live button finds `found` already set and turns it into 99, which no
    // expected index equals.
    int found = -1;
    for (int i = 0; i < Daily::kDays; ++i)
        if (c.buttons[i]->interactable) found = found < 0 ? i : 99;
    return found;
}

int Cash() {
    return GameConfiguration::GetIntegerGameKeyValue("Cash");
}
}  // namespace

TEST(DailyTest, FreshInstallOffersDayOne) {
    TestWorld world;
    Calendar c = Build(world);
    EXPECT_EQ(Daily::instance.Get(), c.daily.Get());
    EXPECT_EQ(Faces(c), "CLLLLLL");
    EXPECT_EQ(Pressable(c), 0);
    EXPECT_TRUE(world.log().Contains("rewardINDEX0"));
    EXPECT_EQ(Prefs::GetInt("Day_1"), 1) << "the offer is kept";
}

TEST(DailyTest, ClaimsInOrderPayTheirAmounts) {
    TestWorld world;
    Calendar c = Build(world);
    const int amounts[] = {200, 300, 400, 500, 600, 700, 1000};
    int expectedCash = 0;
    for (int i = 0; i < Daily::kDays; ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        const int plays = c.daily->particle->playCount();
        c.daily->ClaimDay(i + 1);
        expectedCash += amounts[i];
        EXPECT_EQ(Cash(), expectedCash);
        EXPECT_EQ(Prefs::GetInt("LastDay"), i + 1);
        EXPECT_EQ(Prefs::GetInt("Day_" + std::to_string(i + 1)), 2);
        EXPECT_TRUE(c.check[i]->activeSelf());
        EXPECT_EQ(c.daily->particle->playCount(), plays + 1);
        EXPECT_EQ(Pressable(c), -1) << "the next day's button waits for its claimable face";
        EXPECT_EQ(world.log().Contains("Reward " + std::to_string(i + 1)), i > 0);
        if (i + 1 < Daily::kDays) {
            EXPECT_TRUE(c.off[i + 1]->activeSelf()) << "the next day stays locked until the next start";
        }
    }
    EXPECT_EQ(Faces(c), "DDDDDDD");
}

// One reward a day: a claim stores its whole moment, the next day is offered a whole day after
// it, and its button is live only while it shows its claimable face.
TEST(DailyTest, OneDayIsOfferedADayAndTheButtonFollowsTheFaces) {
    TestWorld world;
    Calendar c = Build(world, 15);
    c.daily->ClaimDay(1);
    EXPECT_EQ(Prefs::GetInt("LastDate"), 15);
    c = Build(world, 15);  // back the same day
    EXPECT_EQ(Faces(c), "DLLLLLL");
    EXPECT_EQ(Pressable(c), -1);
    c = Build(world, 16, 11);  // another day of the month, but 23 hours later
    EXPECT_EQ(Faces(c), "DLLLLLL");
    c = Build(world, 16);
    EXPECT_EQ(Faces(c), "DCLLLLL");
    EXPECT_EQ(Pressable(c), 1);
    c.daily->ClaimDay(2);
    EXPECT_EQ(Cash(), 500);
    EXPECT_EQ(Pressable(c), -1);
}

// The calendar carries on: after the seventh claim, the next day begins a new week, and a
// restart (the daily bonus's, after missed days) begins one at once.
TEST(DailyTest, TheCalendarCarriesOnWithANewWeek) {
    TestWorld world;
    for (int n = 1; n <= Daily::kDays; ++n) Prefs::SetInt("Day_" + std::to_string(n), 2);
    Prefs::SetInt("LastDay", 7);
    Prefs::SetInt("LastDate", 20);
    Calendar c = Build(world, 20);
    EXPECT_EQ(Faces(c), "DDDDDDD");
    EXPECT_EQ(Pressable(c), -1);
    c = Build(world, 21);
    EXPECT_EQ(Faces(c), "CLLLLLL");
    EXPECT_EQ(Pressable(c), 0);
    EXPECT_EQ(Prefs::GetInt("LastDay"), 0);
    EXPECT_FALSE(Prefs::HasKey("Day_7"));
    c.daily->ClaimDay(1);
    // A press on a button that is not live cannot reach here; a direct call still claims day 2.
    c.daily->ClaimDay(2);
    EXPECT_EQ(Cash(), 200 + 300);
    EXPECT_EQ(Faces(c), "DDLLLLL");
    EXPECT_EQ(Prefs::GetInt("LastDay"), 2);
    EXPECT_EQ(Prefs::GetInt("Day_2"), 2);
    EXPECT_EQ(Pressable(c), -1);

    Prefs::SetInt("LastDate", 3);
    c = Build(world, 5);
    c.daily->RestartWeek();
    EXPECT_EQ(Faces(c), "CLLLLLL");
    EXPECT_EQ(Pressable(c), 0);
    EXPECT_EQ(Prefs::GetInt("LastDay"), 0);
    EXPECT_EQ(Prefs::GetInt("Day_1"), 1);
    EXPECT_FALSE(Prefs::HasKey("Day_2")) << "the claimed days are cleared in the save too";
}

// A restart of the week on the day of a claim (the bonus's restart seen on a moved clock or a
// tampered bonus time): the panel is closed without claiming, and the menu opened again that
// day still offers day 1, with its button live. An offer stands until claimed: a later start
// offers no second day beside it.
TEST(DailyTest, AnOfferStandsUntilItIsClaimed) {
    TestWorld world;
    Calendar c = Build(world, 15, 12);
    c.daily->ClaimDay(1);
    c = Build(world, 15, 13);
    c.daily->RestartWeek();
    c = Build(world, 15, 14);
    EXPECT_EQ(Faces(c), "CLLLLLL");
    EXPECT_EQ(Pressable(c), 0);
    c.daily->ClaimDay(1);
    EXPECT_EQ(Cash(), 400);

    c = Build(world, 16, 15);  // day 2 is offered, not claimed
    EXPECT_EQ(Faces(c), "DCLLLLL");
    c = Build(world, 16, 16);
    EXPECT_EQ(Faces(c), "DCLLLLL");
    EXPECT_EQ(Pressable(c), 1);
    c = Build(world, 18, 16);  // days later, still the one day on offer
    EXPECT_EQ(Faces(c), "DCLLLLL");
    EXPECT_EQ(Pressable(c), 1);
}

// A clock set back before the last claim offers nothing, says so once a start, and the next day
// waits until the clock is a whole day past that claim; an unreadable moment counts as now.
TEST(DailyTest, AClockSetBackBeforeTheLastClaimOffersNothing) {
    TestWorld world;
    Calendar c = Build(world, 16);
    c.daily->ClaimDay(1);
    const std::string claimed = Prefs::GetString("LastDayTime");
    for (const auto& [day, hour] : {std::pair{15, 12}, std::pair{1, 0}, std::pair{17, 11}}) {
        SCOPED_TRACE(std::to_string(day) + " at " + std::to_string(hour));
        const size_t before = world.log().lines().size();
        c = Build(world, day, hour);
        EXPECT_EQ(Faces(c), "DLLLLLL");
        EXPECT_EQ(Prefs::GetString("LastDayTime"), claimed);
        size_t warnings = 0;
        const auto lines = world.log().lines();
        for (size_t i = before; i < lines.size(); ++i)
            warnings += lines[i].find("is before the last claim") != std::string::npos ? 1 : 0;
        EXPECT_EQ(warnings, day == 17 ? 0u : 1u);
    }
    c = Build(world, 17);
    EXPECT_EQ(Faces(c), "DCLLLLL");
    c.daily->ClaimDay(2);

    Prefs::SetString("LastDayTime", "noon");
    c = Build(world, 20);
    EXPECT_EQ(Faces(c), "DDLLLLL");
    EXPECT_TRUE(world.log().ContainsSubstring("\"noon\" is not a moment"));
    EXPECT_TRUE(DateTime::TryParseBinaryText(Prefs::GetString("LastDayTime")));
}

TEST(DailyTest, StartUpOffersTheFirstLockedDay) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> stored;  // day, state
        int lastDate;
        std::string faces;
        int pressable;
        bool warns = false;
    };
    const Case cases[] = {
        {"day 1 claimed, day 2 missing", {{1, 2}}, 0, "DCLLLLL", 1},
        {"all seven claimed today",
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}},
         15,
         "DDDDDDD",
         -1},
        {"all seven claimed, a new day",
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}},
         14,
         "CLLLLLL",
         0},
        {"a state the game never stores", {{1, 2}, {2, 5}}, 0, "D?CLLLL", -1},
        {"last date is today", {{1, 2}}, 15, "DLLLLLL", -1},
        {"an offer kept from an earlier start, today", {{1, 2}, {2, 1}}, 15, "DCLLLLL", 1},
        {"an offer kept, a new day: no second offer", {{1, 2}, {2, 1}}, 14, "DCLLLLL", 1},
        {"an offer out of turn is locked again", {{1, 2}, {5, 1}}, 14, "DCLLLLL", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        int claimed = 0;
        for (auto [day, state] : c.stored) {
            Prefs::SetInt("Day_" + std::to_string(day), state);
            claimed += state == 2 ? 1 : 0;
        }
        Prefs::SetInt("LastDay", claimed);
        Prefs::SetInt("LastDate", c.lastDate);
        Calendar cal = Build(world, 15);
        EXPECT_EQ(Faces(cal), c.faces);
        EXPECT_EQ(Pressable(cal), c.pressable);
        EXPECT_EQ(world.log().ContainsSubstring("day 5 is on offer out of turn (days claimed: 1)"), c.warns);
    }
}

TEST(DailyTest, CloseShowsTheMenuPlayerAndHidesThePanel) {
    TestWorld world;
    Calendar c = Build(world);
    Ref<SceneObject> player = &world.scene().CreateObject("MenuPlayer");
    Ref<SceneObject> panel = &world.scene().CreateObject("Panel");
    // Hidden first, so that the check after ChangeCamera proves the call showed it.
    player->SetActive(false);
    c.daily->MenuPlayer = player;
    c.daily->dailyBonusUIObject = panel;
    c.daily->ChangeCamera();
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
}
