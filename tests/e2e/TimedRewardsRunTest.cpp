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

}  // namespace
