#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

struct CommandLineFixture : ::testing::Test {
    TestWorld world;  // for its temporary directory
    std::string dir() const { return world.dataDir().string(); }
    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path p = world.dataDir() / name;
        std::ofstream(p) << text;
        return p;
    }
};

TEST_F(CommandLineFixture, FirstRunWritesTheDefaultsAndASecondRunChangesNothing) {
    ASSERT_EQ(RunHoopshot({"--headless", "--data-dir", dir(), "--frames", "5"}).exitCode, 0);
    const RunResult first = RunHoopshot({"prefs", "dump", "--data-dir", dir()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    for (const char* line : {"firstt\tint\t1\n", "sensi\tfloat\t1.7\n", "qox_character0\tint\t1\n",
                             "qox_Shirt0\tint\t1\n", "qox_Short0\tint\t1\n", "qox_Ball0\tint\t1\n",
                             "qox_Shoe0\tint\t1\n", "qox_IconSelected0\tint\t1\n"})
        EXPECT_NE(first.out.find(line), std::string::npos) << line;

    ASSERT_EQ(RunHoopshot({"--headless", "--data-dir", dir(), "--frames", "5"}).exitCode, 0);
    EXPECT_EQ(RunHoopshot({"prefs", "dump", "--data-dir", dir()}).out, first.out);
}

TEST_F(CommandLineFixture, PrefsToolSetsGetsAndDeletesWithTypes) {
    ASSERT_EQ(RunHoopshot({"prefs", "set", "avatarName", "Ace", "--data-dir", dir()}).exitCode, 0);
    ASSERT_EQ(RunHoopshot({"prefs", "set", "qox_Cash", "250", "--data-dir", dir()}).exitCode, 0);
    EXPECT_EQ(RunHoopshot({"prefs", "get", "qox_Cash", "--data-dir", dir()}).out, "250\n");
    EXPECT_EQ(RunHoopshot({"prefs", "set", "qox_Cash", "lots", "--data-dir", dir()}).exitCode, 2)
        << "an int key stays an int";
    ASSERT_EQ(RunHoopshot({"prefs", "delete", "avatarName", "--data-dir", dir()}).exitCode, 0);
    EXPECT_EQ(RunHoopshot({"prefs", "dump", "--data-dir", dir()}).out, "qox_Cash\tint\t250\n");
    EXPECT_EQ(RunHoopshot({"prefs", "get", "avatarName", "--data-dir", dir()}).exitCode, 1);
}

TEST_F(CommandLineFixture, BadInputExitsTwoWithAMessageNamingIt) {
    const fs::path script = Write("bad.script", "# a comment\n0.5 tap\n1.0 down 10\n");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--headless", "--frames", "3", "--script", script.string()}, "bad.script:3:"},
        {{"--headless", "--frames", "3", "--no-such-option"}, "--no-such-option"},
        {{"--headless", "--frames", "zero"}, "--frames"},
        {{"--headless", "--frames", "3", "--scene", "9"}, "--scene"},
        {{"--headless", "--frames", "3", "--now", "yesterday"}, "--now"},
        {{"--headless", "--frames", "3", "--window", "20x20"}, "--window"},
        {{"--headless", "--frames", "3", "--window", "wide"}, "--window"},
        {{"prefs", "frobnicate", "--data-dir", dir()}, "frobnicate"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunHoopshot(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(CommandLineFixture, DamagedSaveFileIsMovedAsideAndKept) {
    const std::string garbage(4096, '\x5a');
    Write("prefs.sqlite3", garbage);
    const RunResult r = RunHoopshot({"--headless", "--data-dir", dir(), "--frames", "3"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("moved to"), std::string::npos) << r.err;
    int damaged = 0;
    for (const auto& e : fs::directory_iterator(world.dataDir())) {
        if (e.path().filename().string().rfind("prefs.sqlite3.damaged-", 0) != 0) continue;
        ++damaged;
        std::ifstream in(e.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    }
    EXPECT_EQ(damaged, 1);
}

TEST_F(CommandLineFixture, HelpAndVersionExitZero) {
    const RunResult help = RunHoopshot({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    const RunResult version = RunHoopshot({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("hoopshot ", 0), 0u);
}

}  // namespace
