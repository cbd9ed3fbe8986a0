/*
 * Checks how a page address's query becomes command-line arguments. WebQuery::Parse either yields
 * a result, with ordinary options as words and the script text and dump request in fields of their
 * own, or fails with a reason in `error`. It judges names, repeats and escapes, while the range of
 * a value is left to CommandLine::Parse, which the last test runs on the words produced.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/WebQuery.h"

namespace {

// Puts a space before every word but the first, so a whole argument list compares as one readable
// string.
std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// A flag stays one word while a valued option becomes two: `log=1` gives `--log` and `seconds=90`
// gives `--seconds 90`. `log=0` adds nothing, and empty pieces between ampersands are skipped.
TEST(WebQuery, ReadsEachParameterAsItsOption) {
    const struct {
        const char* query;
        const char* arguments;
    } cases[] = {
        {"", ""},
        {"?", ""},
        {"?autoplay=1&seconds=90&seed=1&log=1", "--autoplay=1 --seconds 90 --seed 1 --log"},
        {"autoplay&log", "--autoplay --log"},
        {"log=0&scene=2", "--scene 2"},
        {"frames=600&fixed-dt=0.02", "--frames 600 --fixed-dt 0.02"},
        {"now=2026-12-24T09%3A00&ads=fill%3D0.5%2Clatency%3D0",
         "--now 2026-12-24T09:00 --ads fill=0.5,latency=0"},
        {"&&scene=1&", "--scene 1"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto result = WebQuery::Parse(c.query, error);
        ASSERT_TRUE(result) << c.query << ": " << error;
        EXPECT_EQ(Joined(result->arguments), c.arguments) << c.query;
        EXPECT_FALSE(result->script) << c.query;
        EXPECT_FALSE(result->prefsDump) << c.query;
    }
}

// Both encodings are undone in the script: `+` becomes a space and `%0A` a line break. Neither
// parameter may also show up among the arguments.
TEST(WebQuery, HandsTheScriptTextAndTheDumpApart) {
    std::string error;
    const auto result = WebQuery::Parse("script=0.5+click+ConsentYesButton%0A1+tap%0A&prefs=dump", error);
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(*result->script, "0.5 click ConsentYesButton\n1 tap\n");
    EXPECT_TRUE(result->prefsDump);
    EXPECT_TRUE(result->arguments.empty());
}

TEST(WebQuery, RefusesWhatNoOptionStandsFor) {
    const struct {
        const char* query;
        const char* reason;
    } cases[] = {
        {"headless=1", "unknown parameter 'headless'"},
        {"data-dir=/tmp", "unknown parameter 'data-dir'"},
        {"scene=1&scene=2", "'scene' is given twice"},
        {"seconds", "'seconds' needs a value"},
        {"seed=", "'seed' needs a value"},
        {"script=", "'script' needs the script's text"},
        {"log=yes", "log must be 1 or 0"},
        {"prefs=set", "prefs must be dump"},
        {"now=%2", "broken %-escape"},
        {"now=%zz", "broken %-escape"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WebQuery::Parse(c.query, error)) << c.query;
        // Searches for the reason as a part of the message, so its surrounding wording may change
        // freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.query << ": " << error;
    }
}

// The values are the command line's to judge, so the page and the desktop refuse the same ones.
TEST(WebQuery, LeavesTheValuesToTheCommandLine) {
    const struct {
        const char* query;
        bool accepted;
    } cases[] = {
        {"scene=2&seconds=1.5&autoplay=0.5", true},
        {"scene=3", false},
        {"seconds=-1", false},
        {"autoplay=2", false},
        {"now=tomorrow", false},
        {"ads=fill%3D7", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto result = WebQuery::Parse(c.query, error);
        ASSERT_TRUE(result) << c.query << ": " << error;
        // The parser expects a program name first, as in main. The pointers lead into
        // `result->arguments`, which must stay alive and unchanged until the parse is done.
        std::vector<const char*> argv{"hoopshot"};
        for (const auto& a : result->arguments) argv.push_back(a.c_str());
        const auto parsed = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(std::holds_alternative<LaunchOptions>(parsed), c.accepted) << c.query;
    }
}

}  // namespace
