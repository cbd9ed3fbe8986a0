#include "app/WindowSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class WindowSettingsFile : public ::testing::Test {
protected:
    // The process id and the test name keep runs apart, even when several happen at once.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("window-settings-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The parent directory does not exist at first, so Save has to create it in the first test.
    std::filesystem::path file = dir / "hoopshot/window.conf";
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

}  // namespace

TEST_F(WindowSettingsFile, SavedSettingsReadBackAndAMissingFileGivesTheDefaults) {
    std::string warning;
    EXPECT_EQ(WindowSettings::Load(file, warning), WindowSettings{});
    // A missing file is the normal first start, so it gives no warning, unlike a damaged one.
    EXPECT_EQ(warning, "");

    WindowSettings left;
    left.width = 720;
    left.height = 1280;
    left.x = -40;  // a window partly off the left of the screen is a real place
    left.y = 30;
    left.fullscreen = true;
    std::string error;
    ASSERT_TRUE(left.Save(file, error)) << error;
    EXPECT_EQ(WindowSettings::Load(file, warning), left);
    EXPECT_EQ(warning, "");
    // No file with the ".new" suffix may remain beside the settings after a save.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST_F(WindowSettingsFile, ADamagedFileIsIgnoredWithAWarningNamingIt) {
    const char* damaged[] = {
        "width=720\nheight\n",         // no value
        "width=seven hundred\n",       // not a number
        "width=720x\n",                // trailing garbage
        "width=10\nheight=960\n",      // too small to play in
        "height=99999999999999\n",     // beyond an int
        "fullscreen=2\n",              // not a flag
        "x=-2147483648\n",             // far off any desktop
        "colour=blue\n",               // unknown key
        "\x01\x02\xff\xfe garbage\n",  // not text at all
    };
    for (const char* text : damaged) {
        Write(text);
        std::string warning;
        // The result must be the plain defaults even where, as in the first text, a valid
        // width=720 comes before the bad line.
        EXPECT_EQ(WindowSettings::Load(file, warning), WindowSettings{}) << text;
        EXPECT_NE(warning.find(file.string()), std::string::npos) << text;
    }
}

// The folders a save makes are the player's alone, as the XDG rules ask; with no folder at all
// (no XDG_CONFIG_HOME and no HOME) nothing is written anywhere, the current folder included.
TEST_F(WindowSettingsFile, ASaveMakesItsFoldersPrivateAndHasNoFileWithoutAFolder) {
    std::string error;
    ASSERT_TRUE(WindowSettings{}.Save(file, error)) << error;
    for (const auto& made : {dir, file.parent_path()}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    EXPECT_FALSE(WindowSettings{}.Save({}, error));
    EXPECT_NE(error.find("XDG_CONFIG_HOME"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(".new")) << "the temporary file went into the current folder";
}

// Both sides must lie between 64 and 16384, ends included, and the whole text must match: 64x64
// passes, while 63x960 and 540x960x2 do not.
TEST(WindowSettings, SizeOptionTakesWidthByHeightInRange) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {"540x960", std::pair{540, 960}},
        {"64x64", std::pair{64, 64}},
        {"16384x16384", std::pair{16384, 16384}},
        {"63x960", std::nullopt},
        {"540x", std::nullopt},
        {"x960", std::nullopt},
        {"540*960", std::nullopt},
        {"-540x960", std::nullopt},
        {"540x960x2", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = WindowSettings::ParseSize(c.text);
        // This has to stop the test on a mismatch, because the lines below read c.size whenever
        // parsed holds a value.
        ASSERT_EQ(parsed.has_value(), c.size.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->width, c.size->first);
            EXPECT_EQ(parsed->height, c.size->second);
        }
    }
}

// The window opens whole on the display's usable area: the first one shrinks to the largest 9:16
// window that fits with its title bar and is centred (the place is the frame's corner), a
// remembered one keeps its size and place while they fit, and moves or shrinks when they do not.
TEST(WindowSettingsFit, TheWindowOpensWholeOnTheUsableAreaKeepingPortrait) {
    const auto settings = [](int w, int h, std::optional<int> x, std::optional<int> y, bool full = false) {
        WindowSettings s;
        s.width = w;
        s.height = h;
        s.x = x;
        s.y = y;
        s.fullscreen = full;
        return s;
    };
    const WindowSettings first;  // 540x960, placed by the window manager
    struct Case {
        const char* name;
        WindowSettings window;
        WindowSettings::Area usable;
        WindowSettings expected;
    } cases[] = {
        {"first window, 1366x768 desktop", first, {0, 0, 1366, 768}, settings(409, 728, 478, 0)},
        {"first window under a 28-pixel top panel", first, {0, 28, 1366, 740}, settings(393, 700, 486, 28)},
        {"first window on the second of two displays",
         first,
         {1920, 0, 1366, 768},
         settings(409, 728, 2398, 0)},
        {"first window, a desktop it fits", first, {0, 0, 1920, 1050}, first},
        {"remembered, fits where it is",
         settings(540, 960, 100, 50),
         {0, 0, 1920, 1050},
         settings(540, 960, 100, 50)},
        {"remembered, its bottom below the panel",
         settings(540, 960, 100, 500),
         {0, 0, 1920, 1050},
         settings(540, 960, 690, 25)},
        {"remembered, its title bar above the top",
         settings(540, 960, 100, 10),
         {0, 0, 1920, 1050},
         settings(540, 960, 690, 25)},
        {"remembered, larger than a smaller desktop",
         settings(720, 1280, 0, 40),
         {0, 0, 1366, 768},
         settings(409, 728, 478, 0)},
        {"a narrow desktop: the width decides", first, {0, 0, 300, 2000}, settings(300, 533, 0, 713)},
        {"full screen needs nothing",
         settings(540, 960, 5, 5, true),
         {0, 0, 1366, 768},
         settings(540, 960, 5, 5, true)},
        {"no usable area known", first, {0, 0, 0, 0}, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowSettings got = c.window.FittedTo(c.usable);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.fullscreen, c.expected.fullscreen);
        if (!got.fullscreen && c.usable.width > 0) {
            // Whole with its frame, and still portrait 9:16 where it had to shrink.
            EXPECT_LE(got.height + WindowSettings::kTitleBarAllowance, c.usable.height);
            EXPECT_LE(got.width, c.usable.width);
        }
    }
}
