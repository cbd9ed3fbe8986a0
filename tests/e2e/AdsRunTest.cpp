/*
 * Runs the game's binary headless and judges its adverts by what comes back: the exit code, the
 * log lines on standard output and the messages on standard error. Each test writes any script or
 * content file it needs into a temporary directory, passes its path on the command line, then
 * splits the output into lines and counts exact matches. Timing is steered by the run length and
 * by the scripted moments, so the expected counts follow from those numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// The newline that ends the text adds no empty last entry, so `back()` is the last line really
// printed. Empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Matches whole lines, not parts of them, so an expected text must carry its trailing space where
// the log has one.
size_t Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// GoogleTest builds a new fixture for each test, so tests share no saved data; runs within one
// test that pass `dir()` do.
struct AdsRunFixture : ::testing::Test {
    TestWorld world;  // for its temporary directory
    std::string dir() const { return world.dataDir().string(); }
    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path p = world.dataDir() / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the binary opens the file.
        std::ofstream(p) << text;
        return p;
    }
};

TEST_F(AdsRunFixture, HeadlessRunStartsTheSdksLoadsEveryFormatAndTriesAnAppOpenAdAtFiveSeconds) {
    const RunResult run =
        RunHoopshot({"--headless", "--log", "--seconds", "8", "--data-dir", dir(), "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    for (const char* line :
         {"FireBase Initialized", "Loading the app open ad.", "In biggg", "Creating big banner view",
          "Loading the interstitial ad.", "Loading the rewarded ad.", "in Appopen in start of show : ",
          "in Showing app 0pen : ", "Showing app open ad.", "App open ad full screen content opened."})
        EXPECT_EQ(Count(lines, line), 1u) << line << "\n" << run.out;

    // Stops 0.1 s short of the attempt. The interstitial line shows that ads had started, so the
    // zero below is not just a run that never got that far.
    const RunResult early = RunHoopshot({"--headless", "--log", "--seconds", "4.9", "--data-dir", dir()});
    ASSERT_EQ(early.exitCode, 0) << early.err;
    EXPECT_EQ(Count(Lines(early.out), "Loading the interstitial ad."), 1u);
    EXPECT_EQ(Count(Lines(early.out), "in Appopen in start of show : "), 0u) << "not before 5 s";
}

// A rewarded video that runs longer than the 20 s window after a full-screen ad: its close still
// opens no app-open ad, whatever its length.
TEST_F(AdsRunFixture, NoAppOpenAdFollowsTheCloseOfARewardedAdHoweverLongItRan) {
    const fs::path script =
        Write("reward.script",
              "0.5 click ConsentYesButton\n1.0 click Avatar2\n1.5 click AvatarNextButton\n"
              "2.0 click SaveNameButton\n2.5 click DailyCloseButton\n3.0 click PrivacyOkButton\n"
              "8.0 click FreeCashButton\n");
    // One length on each side of the 20 s window. Clicked at 8 s, the ads end at about 18 s and 33
    // s, both inside the 40 s run.
    for (const char* seconds : {"10", "25"}) {
        SCOPED_TRACE(std::string("rewarded for ") + seconds + " s");
        // A fresh data directory for each pass, so the second does not start from the first one's
        // saved answers.
        TestWorld run_world;
        const RunResult run = RunHoopshot({"--headless", "--log", "--seconds", "40", "--seed", "1", "--ads",
                                           std::string("appopen=1,rewarded=") + seconds, "--script",
                                           script.string(), "--data-dir", run_world.dataDir().string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto lines = Lines(run.out);
        const auto closed = std::find(lines.begin(), lines.end(), "Rewarded ad full screen content closed.");
        // Without this stop, a missing close would leave an empty range below and the zero count
        // would pass for nothing.
        ASSERT_NE(closed, lines.end()) << run.out;
        EXPECT_EQ(std::count(closed, lines.end(), "App open ad full screen content opened."), 0) << run.out;
        EXPECT_EQ(Count(lines, "App open ad full screen content opened."), 1u) << "the one at start-up";
    }
}

TEST_F(AdsRunFixture, WithoutFillTheRetriesStopAtTheirBoundAndTheGameRunsOn) {
    // Four trips to the background and back, each a new app-open attempt after the one at 5 s.
    const fs::path script = Write("away.script",
                                  "7.0 pause\n7.5 resume\n"
                                  "9.5 pause\n10.0 resume\n"
                                  "12.0 pause\n12.5 resume\n"
                                  "14.5 pause\n15.0 resume\n");
    const RunResult run = RunHoopshot({"--headless", "--log", "--seconds", "20", "--ads", "fill=0",
                                       "--script", script.string(), "--data-dir", dir()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    // One attempt at 5 s plus the resumes at 7.5, 10, 12.5 and 15 s.
    EXPECT_EQ(Count(lines, "in Appopen in start of show : "), 5u);
    // The first number climbs to 3 and drops back to 0 while the attempts go on to 4.
    for (const char* line : {"current appopen incremented here: 1:attempts: 1",
                             "current appopen incremented here: 2:attempts: 2",
                             "current appopen incremented here: 3:attempts: 3",
                             "current appopen incremented here: 0:attempts: 4"})
        EXPECT_EQ(Count(lines, line), 1u) << line << "\n" << run.out;
    // Once for the app-open ad and once for the main menu's top banner, which has no fill either.
    EXPECT_EQ(Count(lines, "Max retry attempts reached. Returning."), 2u) << run.out;
    EXPECT_EQ(Count(lines, "Loading the app open ad."), 5u) << "the first load and four reloads";
    EXPECT_EQ(Count(lines, "app open ad failed to load an ad with error : No fill."), 5u);
    EXPECT_EQ(lines.back(),
              "GameConfiguration [Zid.Singleton] instance destroyed with the OnApplicationQuit event")
        << "the run went on to its end";
}

TEST_F(AdsRunFixture, BadAdSettingsExitTwoNamingTheSetting) {
    const fs::path content = Write("game.json", R"({"version": 1, "ads": {"banner": {"on": "yes"}}})");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--ads", "fill=2"}, "fill must be a number from 0 to 1"},
        {{"--ads", "bogus=1"}, "unknown key 'bogus'"},
        {{"--ads", "latency"}, "expected key=value"},
        {{"--content", content.string()}, "ads.banner.on: expected true or false"},
    };
    // The arguments are rebuilt for each case so settings don't pile up, and three frames keep the
    // run short even if a bad setting were accepted.
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless", "--frames", "3", "--data-dir", dir()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult run = RunHoopshot(args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace
