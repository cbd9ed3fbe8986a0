/*
 * Checks, through whole runs of the game's binary, how a remembered window size takes effect and
 * when a run leaves the settings file untouched. SetUp changes this process's environment, which
 * the game inherits, so a file placed by WriteSettings is the one the next Play finds. Play gives
 * each named run its own data directory, while the runs of one test share the settings file unless
 * it is removed between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/render/SdlGlWindow.h"
#include "support/RunBinary.h"
#include "support/TestWorld.h"

// The windowed game and its window settings file, in a window without a display, under a
// temporary configuration directory. Skips when this machine cannot make a GL context at all.
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Width and height of a PNG, from its header.
std::pair<int, int> PngSize(const fs::path& p) {
    const std::string b = ReadBytes(p);
    // The height field ends at byte 24. A missing or cut-off file gives 0 by 0, which fails the
    // size comparison instead of reading past the end.
    if (b.size() < 24) return {0, 0};
    auto be = [&](size_t at) {
        // Going through uint8_t matters where char is signed: the low byte of 960 (0x03C0) would
        // otherwise widen to a negative int and overwrite the upper bytes.
        return (int(uint8_t(b[at])) << 24) | (int(uint8_t(b[at + 1])) << 16) |
               (int(uint8_t(b[at + 2])) << 8) | int(uint8_t(b[at + 3]));
    };
    // The 8-byte signature and the first chunk's length and type come before the width. Bytes 00
    // 00 02 1C there give 2 * 256 + 28 = 540.
    return {be(16), be(20)};
}

class WindowSettingsRun : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        if (!SdlGlWindow::Open({}, error)) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
        // Copied before the setenv below, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) _oldConfig = old;
        setenv("XDG_CONFIG_HOME", config().c_str(), 1);
    }
    void TearDown() override {
        if (_oldConfig)
            setenv("XDG_CONFIG_HOME", _oldConfig->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    [[nodiscard]] fs::path config() const { return world.dataDir() / "config"; }
    [[nodiscard]] fs::path settingsFile() const { return config() / "hoopshot/window.conf"; }
    void WriteSettings(const std::string& text) {
        // An ofstream does not create missing directories. The temporary stream closes at the end
        // of its statement, so the text is on disk before a run starts.
        fs::create_directories(settingsFile().parent_path());
        std::ofstream(settingsFile()) << text;
    }
    // A short windowed run of the menu on a fixed clock and seed, so its saved game repeats.
    RunResult Play(const std::string& data, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{"--frames",   "40",
                                      "--seed",     "5",
                                      "--now",      "2026-03-01T10:00:00",
                                      "--data-dir", (world.dataDir() / data).string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunHoopshot(args, {"SDL_AUDIODRIVER=dummy"});
    }
    std::string Dump(const std::string& data) {
        return RunHoopshot({"prefs", "dump", "--data-dir", (world.dataDir() / data).string()}).out;
    }

    TestWorld world;  // for its temporary directory

private:
    std::optional<std::string> _oldConfig;
};

TEST_F(WindowSettingsRun, ADamagedFileIsIgnoredWithAWarningAndLeavesTheSavedGameAlone) {
    const RunResult clean = Play("clean");
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_FALSE(fs::exists(settingsFile())) << "a window nobody changed is not written down";

    const std::string damaged = "width=540\nheight=nine hundred\n";
    WriteSettings(damaged);
    const RunResult run = Play("damaged");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("ignoring the damaged window settings " + settingsFile().string()),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Dump("damaged"), Dump("clean"));
    // Two failed dumps would both be empty and compare equal, so the match above counts only with
    // this check.
    EXPECT_FALSE(Dump("clean").empty());
    EXPECT_EQ(ReadBytes(settingsFile()), damaged) << "left for the next change to replace";
}

TEST_F(WindowSettingsRun, TheRememberedSizeOpensTheWindowAndWindowOverridesIt) {
    struct Case {
        const char* name;
        const char* settings;  // nullptr: no file
        std::vector<std::string> options;
        std::pair<int, int> picture;  // the letterboxed layout of that window
    };
    // The picture keeps 9:16 inside the window: 600x800 leaves 800 * 9 / 16 = 450 wide, and
    // 500x700 gives 393.75, rounded to 394.
    const Case cases[] = {
        {"defaults", nullptr, {}, {540, 960}},
        {"remembered", "width=600\nheight=800\nx=10\ny=20\n", {}, {450, 800}},
        {"--window over remembered", "width=600\nheight=800\n", {"--window", "500x700"}, {394, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the file of the case before would still be there for a case that expects
        // none.
        fs::remove_all(config());
        if (c.settings) WriteSettings(c.settings);
        const fs::path png = world.dataDir() / (std::string(c.name) + ".png");
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--screenshot", png.string()});
        const RunResult run = Play(c.name, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(PngSize(png), c.picture);
        EXPECT_EQ(fs::exists(settingsFile()), c.settings != nullptr);
        if (c.settings) {
            EXPECT_EQ(ReadBytes(settingsFile()), c.settings) << "nothing changed, nothing written";
        }
    }
}

}  // namespace
