#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../platform/time/LocalTimeZone.h"
#include "ads/AdsManager.h"
#include "core/GameConfiguration.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/FakeClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/Chest.h"
#include "support/TestWorld.h"

namespace {

size_t Mentions(const LogCapture& log, std::string_view part) {
    size_t count = 0;
    for (const std::string& line : log.lines()) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

class ChestTest : public ::testing::Test {
protected:
    TestWorld world;
    FakeClock* clock = nullptr;
    Ref<Chest> chest;
    Ref<Button> button;
    Ref<Text> label;

    void SetUp() override {
        auto c = std::make_unique<FakeClock>(DateTime::FromLocal(2024, 10, 26, 22));
        // Keeps a plain pointer for moving the time later, taken before ownership passes to the
        // engine on the next line, after which `c` is empty.
        clock = c.get();
        world.engine().SetClock(std::move(c), true);
    }

    // Opens the main menu with a chest that waits `hours`.
    void Open(double hours = 24.0) {
        world.Load([&](Scene& s) {
            s.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
            SceneObject& o = s.CreateObject("Chest");
            button = &o.AddComponent<Button>();
            chest = &o.AddComponent<Chest>();
            // The chest wants milliseconds: 24 hours become 86,400,000, which a float still holds
            // exactly.
            chest->msToWait = static_cast<float>(hours * 3600'000.0);
            label = &s.CreateObject("ChestTimer").AddComponent<Text>();
            chest->chestTimer = label;
        });
        world.Frame();
    }
};

TEST_F(ChestTest, AFreshChestIsReadyAndOpeningItLocksItForThePeriod) {
    Open();
    EXPECT_EQ(label->text, "Ready!");
    EXPECT_TRUE(button->interactable);
    chest->ChestClick();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(Prefs::GetString("LastChestOpen"), std::to_string(chest->lastOpen()));
    world.Frame();
    EXPECT_EQ(label->text, "24h 00m 00s ");  // a frame after opening: the whole period is left
    clock->Advance(TimeSpan::FromHours(2));
    Open();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(label->text, "22h 00m 00s ");
}

// Whole seconds rounded up: the seconds never read 60 and a waiting chest never reads 0s.
TEST_F(ChestTest, CountdownWritesWholeSecondsWithHoursPlainAndTwoDigitMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } kCases[] = {
        {3725.4f, "1h 02m 06s "},
        {3724.f, "1h 02m 04s "},
        {14399.6f, "4h 00m 00s "},
        {14399.f, "3h 59m 59s "},
        {14340.4f, "3h 59m 01s "},
        {59.6f, "0h 01m 00s "},
        {59.f, "0h 00m 59s "},
        {0.01f, "0h 00m 01s "},
        {0.f, "0h 00m 00s "},
        {-3.f, "0h 00m 00s "},
        {36000.f, "10h 00m 00s "},
        {86399.99f, "24h 00m 00s "},
        {1e30f, "2500000000000h 00m 00s "},
    };
    for (const auto& c : kCases) EXPECT_EQ(Chest::Countdown(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(Chest::Countdown(std::nanf("")), "0h 00m 00s ");
    for (float s = 0.f; s < 7300.f; s += 0.37f) {
        const std::string text = Chest::Countdown(s);
        EXPECT_LT(std::stoi(text.substr(text.find('m') + 2)), 60) << text;
        EXPECT_LT(std::stoi(text.substr(text.find('h') + 2)), 60) << text;
    }
}

// Berlin leaves summer time on the night of 26 October 2024: the chest counts local ticks, as
// the wall clock shows them, so the hour repeated at 03:00 does not shorten a wait. A clock set
// back before the opening is no wait that passed: the whole period is left until the clock is a
// period past the opening.
TEST_F(ChestTest, TheWaitEndsOnTheWallClockAndAClockSetBackWaitsAPeriodAfterTheOpening) {
    LocalTimeZone tz(kBerlin);
    clock->Set(DateTime::FromLocal(2024, 10, 26, 22));
    Open(6.0);
    chest->ChestClick();
    clock->Set(DateTime::FromLocal(2024, 10, 27, 3, 59));
    world.Frame();
    EXPECT_FALSE(button->interactable);
    clock->Set(DateTime::FromLocal(2024, 10, 27, 4, 1));
    world.Frame();
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(label->text, "Ready!");

    chest->ChestClick();
    clock->Advance(TimeSpan::FromHours(-3));  // the player sets the clock back
    world.Frame();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(label->text, "6h 00m 00s ");
    Open(6.0);  // and starts the menu again there
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(Mentions(world.log(), "the clock (2024-10-27T01:01:00) is before the last opening"), 1u);
    clock->Advance(TimeSpan::FromHours(8.99));
    world.Frame();
    EXPECT_FALSE(button->interactable);
    clock->Advance(TimeSpan::FromHours(0.02));
    world.Frame();
    EXPECT_TRUE(button->interactable);
}

TEST_F(ChestTest, AnAdUnlocksTheChestUntilTheMenuIsLeft) {
    Open();
    chest->ChestClick();
    world.Frame();
    // The reward hand-off: the ad manager runs the chest's listener when the reward is earned.
    Ref<AdsManager> ads = &world.scene().CreateObject("AdsManager").AddComponent<AdsManager>();
    // Set by hand before rewardAds(), so that the chest's listener goes to this manager.
    AdsManager::Instance = ads;
    chest->rewardAds();
    EXPECT_EQ(ads->rewardEvent.listenerCount(), 1u);
    ads->rewardEvent.Invoke();
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(label->text, "Ready!");
    const uint64_t opened = chest->lastOpen();
    clock->Advance(TimeSpan::FromHours(1));
    // One hour into a 24-hour wait the new chest is locked again with the same opening time, so
    // the unlock by the ad was not stored.
    Open();
    EXPECT_FALSE(button->interactable) << "the unlock lives only as long as the scene";
    EXPECT_EQ(chest->lastOpen(), opened);
}

TEST_F(ChestTest, ATamperedOpeningTimeCountsAsOpenedNow) {
    for (const char* stored : {"-5", "soon", "", "99999999999999999999999"}) {
        SCOPED_TRACE(stored);
        // Must be written before Open, as the chest reads it while the menu loads. The cases
        // include a negative number, a word and a number too large for 64 bits.
        Prefs::SetString("LastChestOpen", stored);
        Open();
        EXPECT_FALSE(button->interactable);
        EXPECT_EQ(label->text, "24h 00m 00s ");  // a whole period from now
        // The unusable text is replaced by a proper opening time, so the next load counts on from
        // it instead of starting a new period.
        EXPECT_EQ(Prefs::GetString("LastChestOpen"), std::to_string(chest->lastOpen()));
    }
}

}  // namespace
