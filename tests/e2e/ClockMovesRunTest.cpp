// The clock moved back and forth between sessions of the real binary (--now) cannot collect a timed
// reward twice: each sequence pays what the same sessions pay on a clock that never goes back
// (every session at the latest moment seen so far).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"
#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// One session: the menu (the seven-day reward opened by hand, every claim button pressed, the
// chest), then the wheel (a spin and its collection), both at the same start moment.
constexpr const char* kMenuSession =
    "1.0 click DailyRewardButton\n"
    "1.5 click Day1\n1.6 click Day2\n1.7 click Day3\n1.8 click Day4\n1.9 click Day5\n2.0 click Day6\n"
    "2.1 click Day7\n2.4 click DailyCloseButton\n2.8 click ChestButton\n";
constexpr const char* kWheelSession = "1.0 click SpinButton\n12.0 click CollectButton\n";

struct Player {
    Player(fs::path where, const char* zone) : dir(std::move(where)), env{std::string("TZ=") + zone} {
        fs::create_directories(dir);
        Known();
    }

    fs::path dir;
    std::vector<std::string> env;
    std::string log;  // everything the sessions said
    int visits = 0;

    RunResult Visit(const std::string& now, const std::string& script, double seconds, int scene) {
        const fs::path file = dir / ("visit" + std::to_string(visits++) + ".txt");
        std::ofstream(file) << script;
        RunResult r = RunHoopshot({"--headless", "--log", "--now", now, "--scene", std::to_string(scene),
                                   "--seconds", std::to_string(seconds), "--script", file.string(),
                                   "--data-dir", (dir / "data").string(), "--seed", "5"},
                                  env);
        log += r.out + r.err;
        return r;
    }
    void Session(const std::string& now) {
        EXPECT_EQ(Visit(now, kMenuSession, 3.0, 0).exitCode, 0);
        EXPECT_EQ(Visit(now, kWheelSession, 13.0, 2).exitCode, 0);
    }
    int Cash() const {
        const RunResult dump =
            RunHoopshot({"prefs", "get", "qox_Cash", "--data-dir", (dir / "data").string()});
        return dump.exitCode == 0 ? std::stoi(dump.out) : 0;
    }
    // A player who has answered the consent, made a profile and seen the privacy box.
    void Known() const {
        for (const char* key : {"Consent", "Firstshow", "Privacy"})
            EXPECT_EQ(RunHoopshot(
                          {"prefs", "set", "--data-dir", (dir / "data").string(), key, "1", "--type", "int"})
                          .exitCode,
                      0);
    }
};

struct ClockCase {
    const char* name;
    const char* zone;  // TZ for the sessions
    std::vector<const char*> moments;
    int steadyPayments;  // sessions that pay on the steady clock (each pays day, chest and wheel)
};

std::ostream& operator<<(std::ostream& os, const ClockCase& c) {
    return os << c.name;
}

const ClockCase kClockCases[] = {
    // Two days five minutes apart, seven times.
    {"AlternatingDays",
     "UTC0",
     {"2026-03-10T23:57:00", "2026-03-11T00:02:00", "2026-03-10T23:57:00", "2026-03-11T00:02:00",
      "2026-03-10T23:57:00", "2026-03-11T00:02:00", "2026-03-10T23:57:00"},
     1},
    {"YearOneAndBack", "UTC0", {"2026-06-01T09:00:00", "0001-01-01T00:00:00", "2026-06-01T09:30:00"}, 1},
    // West of UTC, where the calendar's last hours lie past its end in UTC.
    {"TheCalendarsLastSecond",
     "EST5EDT,M3.2.0,M11.1.0",
     {"9999-12-31T23:59:59", "9999-12-31T23:59:59", "9999-12-31T23:59:59"},
     1},
    // Berlin's repeated hour: 02:10 of the second pass is later than 02:50 of the first, but the
    // wall clock shows it earlier; a day later everything pays again.
    {"TheRepeatedDaylightSavingHour",
     "CET-1CEST,M3.5.0,M10.5.0/3",
     {"2026-10-25T02:50:00", "2026-10-25T02:10:00", "2026-10-26T03:05:00"},
     2},
};

class ClockMovesRun : public ::testing::TestWithParam<ClockCase> {
protected:
    TestWorld world;  // for its temporary directory
};

}  // namespace

TEST_P(ClockMovesRun, PaysWhatASteadyClockPays) {
    const ClockCase& c = GetParam();
    auto play = [&](const std::string& name, const std::vector<std::string>& moments) {
        Player player(world.dataDir() / name, c.zone);
        for (const std::string& now : moments) player.Session(now);
        return player;
    };
    std::vector<std::string> moments(c.moments.begin(), c.moments.end());
    // The steady clock: each session at the latest moment seen so far.
    std::vector<std::string> steady;
    std::optional<DateTime> latest;
    for (const std::string& m : moments) {
        const DateTime at = *DateTime::ParseIso8601(m);
        if (!latest || at > *latest) latest = at;
        steady.push_back(latest->ToString());
    }
    const Player moved = play("moved", moments);
    const Player kept = play("steady", steady);
    EXPECT_EQ(moved.Cash(), kept.Cash()) << moved.log;
    EXPECT_EQ(moved.log.find("is not a moment"), std::string::npos) << "its own writing read as tampered";

    // What one paying session collects: day 1, the chest and one spin.
    Player once(world.dataDir() / "once", c.zone);
    once.Session(moments.front());
    EXPECT_GT(once.Cash(), 200 + 250);
    if (c.steadyPayments == 1) {
        EXPECT_EQ(kept.Cash(), once.Cash());
    } else {
        EXPECT_GT(kept.Cash(), once.Cash() + 300 + 250);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, ClockMovesRun, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });
