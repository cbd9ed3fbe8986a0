#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "core/Preferences.h"
#include "gameplay/BallLauncher.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "scenes/SceneCatalog.h"
#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {

std::string PrefValue(const std::string& dir, const std::string& key) {
    const RunResult r = RunHoopshot({"prefs", "get", key, "--data-dir", dir});
    return r.exitCode == 0 ? r.out : "missing";
}

TEST(Autoplay, PerfectPlayerWinsTheFirstLevelInAMinuteAndIsPaid) {
    TestWorld temp;
    const std::string dir = temp.dataDir().string();
    ASSERT_EQ(RunHoopshot({"prefs", "set", "qox_Cash", "250", "--data-dir", dir}).exitCode, 0);

    const RunResult run = RunHoopshot(
        {"--headless", "--scene", "1", "--autoplay", "--seconds", "60", "--log", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Level Complete Called\n"), std::string::npos) << run.out;
    EXPECT_EQ(PrefValue(dir, "qox_Cash"), "350\n");
    EXPECT_EQ(PrefValue(dir, "Levels"), "1\n");
}

// The whole losing round of a player who never hits the perfect band, driven in process so the
// moments can be checked: the revive offer 3.5 s after the last ball, two balls for the watched
// ad, the second offer declined, the loss panel with the game stopped, and Retry.
TEST(Autoplay, PlayerWhoAlwaysMissesIsOfferedOneReviveThenLosesAndRetries) {
    TestWorld temp;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = temp.dataDir().string();
    options.scene = SceneCatalog::kLevel;
    options.autoplaySkill = 0.0;
    options.seed = 11;
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    Engine& engine = session.engine();
    auto now = [&] { return engine.time().realtimeSinceStartup; };

    std::optional<double> lastBall, reviveShown, lossShown;
    int offers = 0, chanceAfterReward = -1;
    bool reviveWasUp = false;
    const int firstLoad = engine.scenes().loadCount();
    while (now() < 150.0 && engine.scenes().loadCount() == firstLoad) {
        session.Frame(1.0 / 60.0);
        ChanceCounter* counter = ChanceCounter::instance.Get();
        GameUI* ui = GameUI::instance.Get();
        if (!counter || !ui) continue;
        if (counter->Chance == 0 && !lastBall && offers == 0) lastBall = now();
        const bool reviveUp = ui->revivePanel->activeSelf();
        if (reviveUp && !reviveWasUp) {
            ++offers;
            if (offers == 1) reviveShown = now();
        }
        if (!reviveUp && reviveWasUp && offers == 1) {
            chanceAfterReward = counter->Chance;
            // Two balls are back: the first two icons show, the rest are hidden.
            for (size_t i = 0; i < counter->Ballpng.size(); ++i) {
                SceneObject& icon = *counter->Ballpng[i];
                EXPECT_EQ(icon.GetComponent<Image>()->enabled(), i < 2) << i;
                EXPECT_EQ(icon.GetChild(0)->activeSelf(), i < 2) << i;
            }
        }
        reviveWasUp = reviveUp;
        if (ui->levelFailPanel->activeSelf() && !lossShown) {
            lossShown = now();
            EXPECT_EQ(engine.time().timeScale, 0.f);
            EXPECT_EQ(Prefs::GetInt("Levels"), 0);
        }
    }
    ASSERT_TRUE(lastBall && reviveShown && lossShown);
    EXPECT_NEAR(*reviveShown - *lastBall, 3.5, 0.05);
    EXPECT_EQ(chanceAfterReward, 2);
    EXPECT_EQ(offers, 2) << "one offer taken, the next declined";
    EXPECT_GT(*lossShown, *reviveShown);

    // Retry loaded the same level again, and it plays: its opening ends and a ball is ready.
    ASSERT_EQ(engine.scenes().loadCount(), firstLoad + 1);
    EXPECT_EQ(engine.time().timeScale, 1.f);
    EXPECT_EQ(Prefs::GetInt("Levels"), 0);
    const double retried = now();
    while (now() < retried + 12.0 && !(BallLauncher::Instance && BallLauncher::Instance->spawnBall))
        session.Frame(1.0 / 60.0);
    EXPECT_TRUE(BallLauncher::Instance && BallLauncher::Instance->spawnBall);
    EXPECT_EQ(ChanceCounter::instance->Chance, 6);
}

// The autoplayer plays on from any value the game itself accepts for the keys it reads: from a
// fresh start (the first day claimable) through the menu to a level, leaving the tampered value
// as it is. A day count below zero once read outside the claim buttons; a stored level at the
// ends of the range once overflowed or aimed at a card that does not exist.
TEST(Autoplay, MenuPlayerStartsALevelWhateverTheSavedDayCountOrLevel) {
    struct Case {
        const char* key;
        int value;
        int cardPlayed;  // the stored level after the press
    } cases[] = {{"LastDay", -1, 0},      {"LastDay", -7, 0},     {"LastDay", INT_MIN, 0},
                 {"LastDay", INT_MAX, 0}, {"_Level", INT_MAX, 0}, {"_Level", INT_MIN, 0},
                 {"_Level", -2, 0},       {"_Level", 6, 0},       {"_Level", 2, 3}};
    for (const Case& c : cases) {
        const std::string label = std::string(c.key) + "=" + std::to_string(c.value);
        TestWorld temp;
        const std::string dir = temp.dataDir().string();
        ASSERT_EQ(RunHoopshot({"prefs", "set", c.key, std::to_string(c.value), "--data-dir", dir}).exitCode,
                  0)
            << label;
        LaunchOptions options;
        options.headless = true;
        options.dataDir = dir;
        options.autoplaySkill = 1.0;
        options.seed = 5;
        GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        Engine& engine = session.engine();
        while (engine.time().realtimeSinceStartup < 60.0 &&
               engine.scenes().activeScene()->buildIndex() != SceneCatalog::kLevel)
            session.Frame(1.0 / 60.0);
        EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), SceneCatalog::kLevel) << label;
        EXPECT_EQ(Prefs::GetInt("Levels"), c.cardPlayed) << label;
        if (std::string(c.key) == "LastDay") {
            EXPECT_EQ(Prefs::GetInt("LastDay"), c.value) << label;
        }
        session.Finish();
    }
}

}  // namespace
