/*
 * Drives a round's UI through its start, win, loss, revive, pause and scene buttons, and checks
 * the panels, the time scale, the saved values and the logged events. The tests call the GameUI
 * methods directly in place of throws and clicks, then step the world across the waits those calls
 * start. Values that a round reads as it starts, such as "Levels", must be set before Reload,
 * because the fixture's constructor has already started one round.
 */
#include <gtest/gtest.h>

#include "core/GameConfiguration.h"
#include "gameplay/GameUI.h"
#include "gameplay/ReviveEvent.h"
#include "gameplay/RoundFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"

namespace {

TEST(GameUINext, MapsEveryLevelToTheNextOneToPlay) {
    // Levels 0 to 3 step up by one and 4 repeats itself. Level 5 goes back to 1, while the larger
    // 6 and 11 go to 4.
    const std::pair<int, int> table[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 1}, {6, 4}, {11, 4}};
    for (auto [level, next] : table) EXPECT_EQ(GameUI::NextLevelIndex(level), next) << level;
}

TEST(GameUIStart, PlaysTheStoredLevelAndShowsItsTarget) {
    RoundFixture round;  // built with "Levels" missing: level 0
    round.Played();
    EXPECT_TRUE(round.manager->Levels[0]->activeSelf());
    EXPECT_FALSE(round.manager->Levels[1]->activeSelf());
    EXPECT_EQ(round.ui->toscore->text, "3");
    EXPECT_EQ(round.counter, round.manager->Levels[0]->GetComponent<ChanceCounter>());
}

TEST(GameUIStart, AStoredLevelBeyondTheLevelsPlaysTheFirstOne) {
    RoundFixture round(5, 3, 6);
    Prefs::SetInt("Levels", 42);
    // The stored 42 must not be used as an index into the levels: the round falls back to level 0
    // and shows that one.
    round.Reload(5, 3, 6);
    EXPECT_EQ(round.ui->level(), 0);
    EXPECT_TRUE(round.manager->Levels[0]->activeSelf());
}

// The grace check after the last ball: a goal within 3.5 s wins without any offer; a later goal
// finds the revive offer already up and the win sequence runs behind it.
TEST(GameUIOutcome, LateGoalsAgainstTheGraceCheck) {
    struct Case {
        double goalAfter;
        bool reviveOffered;
    } cases[] = {{1.0, false}, {4.0, true}};
    for (const Case& c : cases) {
        RoundFixture round;
        round.world.Step(10.5);  // past the opening cut-scene
        round.Played();
        round.ui->GameOver();
        EXPECT_TRUE(round.Logged("Outdoor_Level_Fail0"));
        round.world.Step(c.goalAfter);
        round.ui->LevelCompleteCall();
        round.world.Step(0.25);
        EXPECT_TRUE(round.complete->activeSelf()) << c.goalAfter;
        EXPECT_FALSE(round.shooter->activeSelf());
        EXPECT_TRUE(round.Logged("Outdoor_Level_Complete0"));
        // The step makes up for the different goal times, so both cases are read 6.25 s after
        // GameOver: 1.0 + 0.25 + 5.0 and 4.0 + 0.25 + 2.0. Both are past the 3.5 s check, so a
        // missing offer means it was called off, not that it is still to come.
        round.world.Step(6.0 - c.goalAfter);
        EXPECT_EQ(round.ui->revivePanel->activeSelf(), c.reviveOffered) << c.goalAfter;
        round.world.Step(5.0);
        EXPECT_TRUE(round.ui->levelComplPanel->activeSelf());
        EXPECT_FALSE(round.ui->levelFailPanel->activeSelf());
        EXPECT_EQ(round.ui->revivePanel->activeSelf(), c.reviveOffered)
            << "the offer stays until the player acts";
        // The sum is the same in both cases: an offer that is already up does not change what the
        // win pays.
        EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("Cash"), 100);
    }
}

TEST(GameUIOutcome, DeclinedOfferRunsTheLossSequenceAndStopsTheGame) {
    RoundFixture round;
    Prefs::SetInt("PlayerNo", 2);
    Prefs::SetInt("PlayerNo2", 1);  // owned
    round.world.Step(10.5);
    round.Played();
    round.ui->GameOver();
    // Just past the 3.5 s grace check, the earliest point at which there is an offer to decline.
    round.world.Step(3.6);
    ASSERT_TRUE(round.ui->revivePanel->activeSelf());
    round.ui->revivePanel->AddComponent<ReviveEvent>().LevelFail();
    EXPECT_FALSE(round.ui->revivePanel->activeSelf());
    // No time has passed since the call, so declining closes the offer and picks the chosen
    // player's loss animation at once; the cut-scene itself is checked after the next step.
    EXPECT_TRUE(round.manager->FailAnimPlayers[2]->activeSelf());
    round.world.Step(1.3);
    EXPECT_TRUE(round.fail->activeSelf());
    EXPECT_FALSE(round.shooter->activeSelf());
    EXPECT_FALSE(round.canvas->activeSelf());
    // Game time still runs during the loss cut-scene and is stopped by the time the fail panel is
    // up, so a stop moved earlier would fail here.
    EXPECT_EQ(Time::timeScale(), 1.f);
    round.world.Step(5.0);
    EXPECT_TRUE(round.ui->levelFailPanel->activeSelf());
    EXPECT_TRUE(round.fail->activeSelf()) << "the loss cut-scene stays behind the panel";
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST(GameUIRevive, RewardGivesTwoBallsAndResetsTheIcons) {
    RoundFixture round(5, 5);
    round.world.Step(10.5);
    round.Played();
    for (int i = 0; i < 5; ++i) round.counter->ChanceDecrease();
    // Set by hand to a known text, so that the last check can show that ReviveReward leaves the
    // label alone although Chance is already 2.
    round.counter->ChanceText->text = "0";
    round.ui->revivePanel->SetActive(true);
    round.ui->ReviveReward();
    EXPECT_EQ(round.counter->Chance, 2);
    EXPECT_FALSE(round.ui->revivePanel->activeSelf());
    for (int i = 0; i < 5; ++i) {
        // Both the icon's own image and its first child follow the new count: 0 and 1 are on, 2 to
        // 4 are off. Throws had emptied all five, so the first two must be filled again.
        EXPECT_EQ(round.counter->Ballpng[i]->GetComponent<Image>()->enabled(), i < 2) << i;
        EXPECT_EQ(round.counter->Ballpng[i]->GetChild(0)->activeSelf(), i < 2) << i;
    }
    EXPECT_EQ(round.counter->ChanceText->text, "0") << "the label waits for the next throw";
}

TEST(GameUIButtons, PauseStopsTheGameWhileRealTimeSequencesRunOn) {
    RoundFixture round;
    round.world.Step(10.5);
    round.Played();
    // The win sequence has to be started before the pause, so that its waits are pending when the
    // time scale drops to 0. The 5.5 s stepped below then pass in real time only.
    round.ui->LevelCompleteCall();
    round.ui->PausePanel();
    EXPECT_TRUE(round.ui->pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(round.Logged("Pause_Game"));
    round.world.Step(5.5);
    EXPECT_TRUE(round.ui->levelComplPanel->activeSelf()) << "the win sequence ran on behind the pause panel";
    round.ui->Resumebtn();
    EXPECT_FALSE(round.ui->pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(round.Logged("Resume_Game"));
}

TEST(GameUIButtons, NextRetryAndHomeStoreTheLevelAndLoadTheirScene) {
    struct Case {
        void (GameUI::*button)();
        // The level stored in "Levels" before the press. Next turns 3 into 4 and 5 into 1, Reset
        // keeps 2, and Home stores 0 and is the one that loads scene 0 instead of 1.
        int playing;
        int storedAfter;
        int sceneLoaded;
    } cases[] = {{&GameUI::NextBtn, 3, 4, 1},
                 {&GameUI::NextBtn, 5, 1, 1},
                 {&GameUI::Reset, 2, 2, 1},
                 {&GameUI::HomeBtn, 2, 0, 0}};
    for (const Case& c : cases) {
        RoundFixture round;
        Prefs::SetInt("Levels", c.playing);
        round.Reload(5, 3, 6);
        // Starts each press from stopped game time, as behind the pause or fail panel. The button
        // must set the scale back to 1, or the scene it loads would start frozen.
        Time::SetTimeScale(0.f);
        (round.ui->*c.button)();
        // The loaded scene is looked at only after a frame has run.
        round.world.Frame();
        EXPECT_EQ(Prefs::GetInt("Levels"), c.storedAfter) << c.playing;
        EXPECT_EQ(round.world.scene().buildIndex(), c.sceneLoaded) << c.playing;
        EXPECT_EQ(Time::timeScale(), 1.f);
    }
}

TEST(GameUIAnalytics, LevelEventsFollowTheIndoorPurchaseAndTheStoredLevel) {
    struct Case {
        int inDoorBtn;
        int level;
        const char* fail;
        const char* complete;
    } cases[] = {{1, 3, "Indoor_Level_Fail3", "Indoor_Level_Complete3"},
                 {0, 3, "Outdoor_Level_Fail3", "Outdoor_Level_Complete3"}};
    for (const Case& c : cases) {
        RoundFixture round;
        Prefs::SetInt("InDoorBtn", c.inDoorBtn);
        Prefs::SetInt("Levels", c.level);
        round.Reload(5, 3, 6);
        // The two calls follow each other with no step between or after them, so both events must
        // be logged by the calls themselves and not by the sequences they start.
        round.ui->GameOver();
        round.ui->LevelCompleteCall();
        EXPECT_TRUE(round.Logged(c.fail)) << c.fail;
        EXPECT_TRUE(round.Logged(c.complete)) << c.complete;
    }
    RoundFixture round;
    Prefs::SetInt("Levels", 2);
    round.Reload(5, 3, 6);
    round.ui->HomeBtn();
    // The event carries the level that was being played, 2, although the same press leaves
    // "Levels" at 0: the name must not be built from the value after the reset.
    EXPECT_TRUE(round.Logged("Home_Buton2"));
    EXPECT_EQ(Prefs::GetInt("Levels"), 0);
}

}  // namespace
