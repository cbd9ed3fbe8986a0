#include "app/WindowSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class WindowSettingsFile : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("window-settings-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
        ASSERT_EQ(parsed.has_value(), c.size.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->width, c.size->first);
            EXPECT_EQ(parsed->height, c.size->second);
        }
    }
}
