#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "ScopedEnv.h"

namespace {

CommandLine::Result Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "hoopshot");
    return CommandLine::Parse(static_cast<int>(words.size()), words.data());
}

int ExitCode(const CommandLine::Result& result) {
    const auto* exit = std::get_if<CommandLine::Exit>(&result);
    return exit ? exit->code : -1;  // -1: a run, not an exit
}

}  // namespace

// --version answers only a line that parses whole; anything else it comes with decides first.
TEST(CommandLine, VersionExitsZeroAloneButABadOptionBesideItIsAUsageError) {
    struct Case {
        std::vector<const char*> words;
        int code;
    };
    const Case cases[] = {
        {{"--version"}, 0},
        {{"--version", "--headless"}, 0},
        {{"--version", "--bogus"}, 2},
        {{"--bogus", "--version"}, 2},
        {{"--version", "--scene", "7"}, 2},
        {{"--help"}, 0},
    };
    for (const Case& c : cases) {
        const auto result = Parse(c.words);
        std::string line;
        for (const char* w : c.words) line += std::string(w) + " ";
        EXPECT_EQ(ExitCode(result), c.code) << line;
    }
    const auto version = std::get<CommandLine::Exit>(Parse({"--version"}));
    EXPECT_EQ(version.message, std::string("hoopshot ") + HOOPSHOT_VERSION + "\n");
}

// With no absolute XDG_DATA_HOME and no HOME there is nowhere to keep the save: the game and the
// save editor stop with a usage error naming --data-dir rather than write into the current
// folder; a --data-dir given makes the environment irrelevant.
TEST(CommandLine, NoHomeAndNoXdgDataHomeIsAnErrorUnlessADataDirIsGiven) {
    ScopedEnv env;
    env.Set("HOME", std::nullopt);
    env.Set("XDG_DATA_HOME", "relative/data");  // ignored, as the XDG rules say
    for (const std::vector<const char*>& words :
         {std::vector<const char*>{"--headless"}, std::vector<const char*>{"prefs", "dump"}}) {
        const auto result = Parse(words);
        ASSERT_EQ(ExitCode(result), 2) << words[0];
        const std::string& message = std::get<CommandLine::Exit>(result).message;
        EXPECT_NE(message.find("XDG_DATA_HOME"), std::string::npos) << message;
        EXPECT_NE(message.find("--data-dir"), std::string::npos) << message;
    }
    const auto run = Parse({"--headless", "--data-dir", "/tmp/given"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(run));
    EXPECT_EQ(std::get<LaunchOptions>(run).dataDir, "/tmp/given");
    const auto dump = Parse({"prefs", "dump", "--data-dir", "/tmp/given"});
    ASSERT_TRUE(std::holds_alternative<PrefsCommand>(dump));
    EXPECT_EQ(std::get<PrefsCommand>(dump).dataDir, "/tmp/given");

    env.Set("HOME", "/home/player");
    const auto fallback = Parse({"--headless"});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(fallback));
    EXPECT_EQ(std::get<LaunchOptions>(fallback).dataDir, "/home/player/.local/share/hoopshot");
}

// --ads takes each format's key and, for a launch line written before the keys were unified,
// the older spelling "appopen"; a bad key or value is a usage error naming it, and the help
// lists the keys as they are spelt now.
TEST(CommandLine, AdsTakesEachFormatsKeyAndTheOlderSpellingOfAppOpen) {
    for (const char* ads : {"interstitial=4,rewarded=6,appOpen=2", "appopen=2,autoclose=true"}) {
        const auto result = Parse({"--headless", "--data-dir", "/tmp/given", "--ads", ads});
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(result)) << ads;
        EXPECT_EQ(std::get<LaunchOptions>(result).ads, ads);
    }
    struct Case {
        const char* ads;
        const char* message;
    } cases[] = {
        {"appOpen=0", "appOpen must be a number of seconds above 0"},
        {"appopen=soon", "appopen must be a number of seconds above 0"},
        {"app_open=2", "unknown key 'app_open'"},
    };
    for (const Case& c : cases) {
        const auto result = Parse({"--headless", "--data-dir", "/tmp/given", "--ads", c.ads});
        ASSERT_EQ(ExitCode(result), 2) << c.ads;
        const std::string& message = std::get<CommandLine::Exit>(result).message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    const auto helpResult = Parse({"--help"});
    const std::string& help = std::get<CommandLine::Exit>(helpResult).message;
    EXPECT_NE(help.find("interstitial, rewarded, appOpen"), std::string::npos) << help;
}
