#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/SceneIndex.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// A player's data directory visited by the real binary at chosen moments (--now), as a player
// who comes back later; between runs the saved state is read with "prefs dump".
struct TimedRewardsRun : ::testing::Test {
    TestWorld world;  // for its temporary directory
    std::string data() const { return (world.dataDir() / "data").string(); }

    RunResult Visit(const std::string& now, const std::string& script, double seconds, int scene = 0) {
        const fs::path file = world.dataDir() / ("visit" + std::to_string(_visits++) + ".txt");
        std::ofstream(file) << script;
        return RunHoopshot({"--headless", "--log", "--now", now, "--scene", std::to_string(scene),
                            "--seconds", std::to_string(seconds), "--script", file.string(), "--data-dir",
                            data(), "--seed", "5"});
    }

    // A player who has answered the consent, made a profile and seen the privacy box.
    void KnownPlayer() const {
        for (const char* key : {"Consent", "Firstshow", "Privacy"})
            EXPECT_EQ(RunHoopshot({"prefs", "set", "--data-dir", data(), key, "1", "--type", "int"}).exitCode,
                      0);
    }

    // key -> value of every saved key.
    std::map<std::string, std::string> Saved() const {
        const RunResult dump = RunHoopshot({"prefs", "dump", "--data-dir", data()});
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        std::map<std::string, std::string> out;
        std::istringstream in(dump.out);
        for (std::string line; std::getline(in, line);) {
            const auto tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
            if (tab1 != std::string::npos && tab2 != std::string::npos)
                out[line.substr(0, tab1)] = line.substr(tab2 + 1);
        }
        return out;
    }

    // The wheel's countdown a moment after opening scene 2 at `now`, in an in-process run on
    // the same data.
    std::string CountdownAt(const std::string& now) const {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = data();
        options.scene = SceneIndex::kSpinWheel;
        options.now = now;
        GameSession session(options);
        std::string error;
        EXPECT_TRUE(session.Start(error)) << error;
        session.engine().SetQuietStderr(true);
        for (int i = 0; i < 3; ++i) session.Frame(TestWorld::kStep);
        SceneObject* text = session.engine().scenes().activeScene()->Find("SpinWheelCanvas/TimeText");
        const std::string shown = text && text->activeInHierarchy() ? text->GetComponent<Text>()->text : "";
        session.Finish();
        return shown;
    }

private:
    int _visits = 0;
};

int CashOf(const std::map<std::string, std::string>& saved) {
    const auto it = saved.find("qox_Cash");
    return it == saved.end() ? 0 : std::stoi(it->second);
}

constexpr const char* kSpinAndCollect = "1.0 click SpinButton\n12.0 click CollectButton\n";

TEST_F(TimedRewardsRun, TheWheelPaysOnceADayAndCountsDownBetween) {
    // Day one, 09:00: spin, collect.
    RunResult run = Visit("2026-06-01T09:00:00", kSpinAndCollect, 13.0, SceneIndex::kSpinWheel);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto saved = Saved();
    const int firstWin = CashOf(saved);
    EXPECT_GT(firstWin, 0);
    EXPECT_EQ(saved["SpinRewardCollected"], "1");
    ASSERT_TRUE(saved.count("SPIN_DAILY_BONUS_LAST_TIME"));
    EXPECT_EQ(saved["SPIN_DAILY_BONUS_LAST_TIME"].front(), '-') << "a local moment in the binary form";

    // Three hours later: about 21 hours left (collected 12 s after nine), and a press does nothing.
    EXPECT_EQ(CountdownAt("2026-06-01T12:00:12").substr(0, 6), "20:59:");
    run = Visit("2026-06-01T12:00:00", kSpinAndCollect, 13.0, SceneIndex::kSpinWheel);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    saved = Saved();
    EXPECT_EQ(CashOf(saved), firstWin);
    EXPECT_EQ(saved["SpinRewardCollected"], "1");

    // Thirty hours later the wheel is free at once: a second spin pays again.
    EXPECT_EQ(CountdownAt("2026-06-02T15:00:00"), "");
    run = Visit("2026-06-02T15:00:00", kSpinAndCollect, 13.0, SceneIndex::kSpinWheel);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    saved = Saved();
    EXPECT_GT(CashOf(saved), firstWin);
    EXPECT_EQ(saved["SpinRewardCollected"], "1");
}

TEST_F(TimedRewardsRun, ATamperedWheelTimeStartsWithoutACrash) {
    ASSERT_EQ(Visit("2026-06-01T09:00:00", kSpinAndCollect, 13.0, SceneIndex::kSpinWheel).exitCode, 0);
    const RunResult set =
        RunHoopshot({"prefs", "set", "--data-dir", data(), "SPIN_DAILY_BONUS_LAST_TIME", "noon"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    const RunResult run = Visit("2026-06-03T09:00:00", kSpinAndCollect, 13.0, SceneIndex::kSpinWheel);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("is not a moment"), std::string::npos) << run.out;
    EXPECT_NE(Saved()["SPIN_DAILY_BONUS_LAST_TIME"], "noon");
}

// Tampered stored times of the bonus and the chest: the game starts, the bonus sequence starts
// again (its panel opens with the first day) and the chest counts as opened now.
TEST_F(TimedRewardsRun, TamperedBonusAndChestTimesRecover) {
    KnownPlayer();
    for (const char* key : {"DAILY_BONUS_LAST_TIME_", "LastChestOpen"})
        ASSERT_EQ(
            RunHoopshot({"prefs", "set", "--data-dir", data(), key, "yesterday", "--type", "text"}).exitCode,
            0);
    ASSERT_EQ(RunHoopshot(
                  {"prefs", "set", "--data-dir", data(), "DAILY_BONUS_DONT_SHOW_AGAIN", "0", "--type", "int"})
                  .exitCode,
              0);
    const RunResult run = Visit("2026-03-02T09:00:00",
                                "1.0 click Day1\n1.5 click DailyCloseButton\n2.0 click ChestButton\n", 3.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Daily bonus: the stored time \"yesterday\" is not a moment"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Chest: the stored opening \"yesterday\" is not a tick count"), std::string::npos);
    auto saved = Saved();
    EXPECT_EQ(saved["Day_1"], "2");
    EXPECT_EQ(CashOf(saved), 200) << "the chest waits a whole period: its press paid nothing";
    EXPECT_NE(saved["LastChestOpen"], "yesterday");
    EXPECT_NE(saved["DAILY_BONUS_LAST_TIME_"], "yesterday");
}

// The daily bonus opens the seven-day reward by itself: at the first start, not again within the
// day, a day later with the next bonus, and after two missed days with the first again, the
// calendar starting over with it. A claim button is only on screen while the panel is open.
TEST_F(TimedRewardsRun, TheDailyBonusSequenceOverFourVisits) {
    KnownPlayer();
    RunResult run = Visit("2026-03-02T09:00:00", "1.0 click Day1\n", 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto saved = Saved();
    EXPECT_EQ(saved["Day_1"], "2");
    EXPECT_EQ(saved["DAILY_BONUS_NUMBER_"], "1");
    EXPECT_EQ(saved["DAILY_BONUS_DONT_SHOW_AGAIN"], "0");
    EXPECT_EQ(saved["LastDate"], "2");
    EXPECT_EQ(CashOf(saved), 200);

    // 20 hours later: not yet a whole day, the panel stays shut.
    run = Visit("2026-03-03T05:00:00", "1.0 click Day2\n", 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("no object named 'Day2' is on screen"), std::string::npos) << run.out;
    EXPECT_EQ(CashOf(Saved()), 200);

    // 30 hours after the first bonus: the panel opens with the second.
    run = Visit("2026-03-03T15:00:00", "1.0 click Day2\n", 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    saved = Saved();
    EXPECT_EQ(saved["Day_2"], "2");
    EXPECT_EQ(saved["DAILY_BONUS_NUMBER_"], "2");
    EXPECT_EQ(CashOf(saved), 500);

    // 50 hours after that: both start again from the first day.
    run = Visit("2026-03-05T17:00:00", "1.0 click Day1\n", 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    saved = Saved();
    EXPECT_EQ(saved["Day_1"], "2");
    EXPECT_FALSE(saved.count("Day_2"));
    EXPECT_EQ(saved["LastDay"], "1");
    EXPECT_EQ(saved["DAILY_BONUS_NUMBER_"], "1");
    EXPECT_EQ(CashOf(saved), 700);
}

// The bonus sequence starting again on the day of a claim (its stored time tampered with): the
// calendar offers day 1, the panel is closed without claiming, and the menu opened again that
// day still offers it, with the button that pulses live.
TEST_F(TimedRewardsRun, ARestartedWeekKeepsItsOfferAcrossVisits) {
    KnownPlayer();
    ASSERT_EQ(Visit("2026-03-02T09:00:00", "1.0 click Day1\n", 2.0).exitCode, 0);
    ASSERT_EQ(RunHoopshot({"prefs", "set", "--data-dir", data(), "DAILY_BONUS_LAST_TIME_", "yesterday",
                           "--type", "text"})
                  .exitCode,
              0);
    RunResult run = Visit("2026-03-02T10:00:00", "1.0 click DailyCloseButton\n", 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Saved()["Day_1"], "1") << "day 1 on offer";
    run = Visit("2026-03-02T11:00:00", "1.0 click Day1\n", 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto saved = Saved();
    EXPECT_EQ(saved["Day_1"], "2");
    EXPECT_EQ(saved["LastDay"], "1");
    EXPECT_EQ(CashOf(saved), 400);
}

// The chest on the menu: ready on a fresh start and paying when opened, locked two hours later,
// unlocked at once by a watched rewarded ad, and opened again.
TEST_F(TimedRewardsRun, TheChestOpensWaitsAndIsUnlockedByAnAd) {
    KnownPlayer();
    // Today's bonus is taken, so its panel does not cover the chest.
    EXPECT_EQ(RunHoopshot(
                  {"prefs", "set", "--data-dir", data(), "DAILY_BONUS_DONT_SHOW_AGAIN", "0", "--type", "int"})
                  .exitCode,
              0);
    RunResult run = Visit("2026-03-02T09:00:00", "1.0 click ChestButton\n", 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto saved = Saved();
    EXPECT_EQ(CashOf(saved), 250);
    ASSERT_TRUE(saved.count("LastChestOpen"));
    const std::string opened = saved["LastChestOpen"];

    run = Visit("2026-03-02T11:00:00", "1.0 click ChestButton\n", 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    saved = Saved();
    EXPECT_EQ(CashOf(saved), 250) << "still waiting: the press does nothing";
    EXPECT_EQ(saved["LastChestOpen"], opened);

    // The rewarded ad plays for ten seconds and closes itself; then the chest opens at once.
    run = Visit("2026-03-02T11:05:00", "1.0 click ChestSkipButton\n14.0 click ChestButton\n", 15.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    saved = Saved();
    EXPECT_EQ(CashOf(saved), 500);
    EXPECT_NE(saved["LastChestOpen"], opened) << "a full new period from the second opening";
}

// What --autoplay takes in ten minutes from a fresh start: the daily bonus, one spin of the
// wheel with its collection, and the chest once (its waiting period is hours long).
TEST_F(TimedRewardsRun, AutoplayTakesWhatIsOffered) {
    const RunResult run = RunHoopshot({"--headless", "--autoplay", "--seconds", "600", "--seed", "3", "--now",
                                       "2026-03-02T09:00:00", "--data-dir", data()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto saved = Saved();
    EXPECT_EQ(saved["Day_1"], "2");
    EXPECT_EQ(saved["DAILY_BONUS_NUMBER_"], "1");
    EXPECT_EQ(saved["SpinRewardCollected"], "1");
    ASSERT_TRUE(saved.count("LastChestOpen"));
    // Opened once, in the first minutes: the stored opening is within two minutes of the start
    // (local ticks of 2026-03-02 09:00 are 639080388000000000).
    const long long opening = std::stoll(saved["LastChestOpen"]);
    EXPECT_GE(opening, 639080388000000000LL);
    EXPECT_LT(opening, 639080388000000000LL + 120LL * 10'000'000LL);
    EXPECT_GT(std::stoi(saved["Levels"]), 0) << "and plays on";
}

}  // namespace
