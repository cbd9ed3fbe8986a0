/*
 * Runs the real binary with argument lists and judges it from outside, by exit code, standard
 * output and error text. Runs within a test share state only through the data directory given by
 * `--data-dir`, so one command's effect is read back by a later `prefs get` or `prefs dump`. The
 * checks hold the tool to three exit codes: 0 for success, 1 for a well-formed request that could
 * not be met, 2 for input that is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <sqlite3.h>

#include "support/RunBinary.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so no saved key carries over. Tests that compare
// a whole dump or count files depend on starting from an empty directory.
struct CommandLineFixture : ::testing::Test {
    TestWorld world;  // for its temporary directory
    std::string dir() const { return world.dataDir().string(); }
    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path p = world.dataDir() / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file. The binary started next therefore reads the complete text.
        std::ofstream(p) << text;
        return p;
    }
};

TEST_F(CommandLineFixture, FirstRunWritesTheDefaultsAndASecondRunChangesNothing) {
    ASSERT_EQ(RunHoopshot({"--headless", "--data-dir", dir(), "--frames", "5"}).exitCode, 0);
    const RunResult first = RunHoopshot({"prefs", "dump", "--data-dir", dir()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The closing line break in each entry pins the whole value: a stored 10 would not pass for
    // `1\n`. The search leaves room for other keys in the dump.
    for (const char* line : {"firstt\tint\t1\n", "sensi\tfloat\t1.7\n", "qox_character0\tint\t1\n",
                             "qox_Shirt0\tint\t1\n", "qox_Short0\tint\t1\n", "qox_Ball0\tint\t1\n",
                             "qox_Shoe0\tint\t1\n", "qox_IconSelected0\tint\t1\n"})
        EXPECT_NE(first.out.find(line), std::string::npos) << line;

    ASSERT_EQ(RunHoopshot({"--headless", "--data-dir", dir(), "--frames", "5"}).exitCode, 0);
    // Comparing the full dumps also catches a key that the second launch added, removed or altered
    // outside the list above.
    EXPECT_EQ(RunHoopshot({"prefs", "dump", "--data-dir", dir()}).out, first.out);
}

TEST_F(CommandLineFixture, PrefsToolSetsGetsAndDeletesWithTypes) {
    ASSERT_EQ(RunHoopshot({"prefs", "set", "avatarName", "Ace", "--data-dir", dir()}).exitCode, 0);
    ASSERT_EQ(RunHoopshot({"prefs", "set", "qox_Cash", "250", "--data-dir", dir()}).exitCode, 0);
    EXPECT_EQ(RunHoopshot({"prefs", "get", "qox_Cash", "--data-dir", dir()}).out, "250\n");
    EXPECT_EQ(RunHoopshot({"prefs", "set", "qox_Cash", "lots", "--data-dir", dir()}).exitCode, 2)
        << "an int key stays an int";
    ASSERT_EQ(RunHoopshot({"prefs", "delete", "avatarName", "--data-dir", dir()}).exitCode, 0);
    // The exact match proves three things: the refused "lots" left 250 in place, the deleted name
    // is gone, and the prefs commands wrote no game defaults of their own.
    EXPECT_EQ(RunHoopshot({"prefs", "dump", "--data-dir", dir()}).out, "qox_Cash\tint\t250\n");
    EXPECT_EQ(RunHoopshot({"prefs", "get", "avatarName", "--data-dir", dir()}).exitCode, 1);
}

// Every file of the data directory by name, with its bytes.
std::map<std::string, std::string> Files(const fs::path& dir) {
    // Sorted by name, so two snapshots compare equal whatever order the directory is listed in.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(CommandLineFixture, PrefsDumpEscapesWhatWouldFakeALine) {
    // Printed raw, this value would end its line early and show a second, believable record giving
    // qox_Cash 99999. The final backslash checks that the escape character is itself escaped, so
    // it comes out doubled.
    ASSERT_EQ(RunHoopshot({"prefs", "set", "avatarName", std::string("Ace\tint\t1\nqox_Cash\tint\t99999\\"),
                           "--data-dir", dir()})
                  .exitCode,
              0);
    // A key can break a line just as a value can, so it needs the same escaping.
    ASSERT_EQ(RunHoopshot({"prefs", "set", "line\nbreak", "1", "--data-dir", dir()}).exitCode, 0);
    const RunResult dump = RunHoopshot({"prefs", "dump", "--data-dir", dir()});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.out,
              "avatarName\ttext\tAce\\tint\\t1\\nqox_Cash\\tint\\t99999\\\\\n"
              "line\\nbreak\tint\t1\n");
    // get prints the one value as it is.
    EXPECT_EQ(RunHoopshot({"prefs", "get", "avatarName", "--data-dir", dir()}).out,
              "Ace\tint\t1\nqox_Cash\tint\t99999\\\n");
}

TEST_F(CommandLineFixture, PrefsReadsChangeNothingAndFailuresExitOne) {
    // A damaged save: reading commands report it once and leave it where it is.
    const std::string garbage(4096, '\x5a');
    Write("prefs.sqlite3", garbage);
    // Taken before any command runs, so a rename, a new side file or a changed byte all show up as
    // a difference.
    const auto before = Files(world.dataDir());
    for (const char* action : {"dump", "get"}) {
        SCOPED_TRACE(action);
        std::vector<std::string> args{"prefs", action};
        if (std::string(action) == "get") args.push_back("qox_Cash");
        args.insert(args.end(), {"--data-dir", dir()});
        const RunResult r = RunHoopshot(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(Count(r.err, "not an SQLite database"), 1u) << r.err;
        EXPECT_TRUE(Files(world.dataDir()) == before) << "a reading command changed the data directory";
    }

    // A data directory that cannot be examined (a symbolic link loop) is an error, not an abort.
    const fs::path loop = world.dataDir() / "loop";
    // The link's target is its own path, so resolving anything below it fails with an error. A
    // merely absent directory would not do here, since that is the normal state before a first
    // save.
    fs::create_symlink(loop, loop);
    const std::string unreachable = (loop / "saves").string();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"prefs", "dump", "--data-dir", unreachable}, "cannot examine"},
        {{"prefs", "get", "qox_Cash", "--data-dir", unreachable}, "cannot examine"},
        {{"prefs", "set", "qox_Cash", "5", "--data-dir", unreachable}, "not saved"},
        {{"prefs", "delete", "qox_Cash", "--data-dir", unreachable}, "not saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const RunResult r = RunHoopshot(c.args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // One failure must give one message, even if several steps of the command run into it.
        EXPECT_EQ(Count(r.err, "Saved state:"), 1u) << r.err;
    }
}

TEST_F(CommandLineFixture, PrefsSetThatCannotWriteExitsOneAndSaysSo) {
    const fs::path saves = world.dataDir() / "saves";
    // Creates the database and its table, which the SELECT below needs, and stores the 5 that must
    // outlive the failed writes.
    ASSERT_EQ(RunHoopshot({"prefs", "set", "qox_Cash", "5", "--data-dir", saves.string()}).exitCode, 0);
    {
        // Another program holds the file: nothing can be written.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((saves / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
        // BEGIN EXCLUSIVE takes the write lock at once rather than at the first write, and the
        // exclusive locking mode keeps locks until the connection closes.
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM prefs;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        for (const char* action : {"set", "delete"}) {
            std::vector<std::string> args{"prefs", action, "qox_Cash"};
            if (std::string(action) == "set") args.push_back("9");
            args.insert(args.end(), {"--data-dir", saves.string()});
            const RunResult r = RunHoopshot(args);
            EXPECT_EQ(r.exitCode, 1) << action;
            EXPECT_NE(r.err.find("not saved"), std::string::npos) << r.err;
            // A one-shot command runs no frames, so its message must not speak of them.
            EXPECT_EQ(r.err.find("every frame"), std::string::npos) << r.err;
            EXPECT_EQ(Count(r.err, "Saved state:"), 1u) << r.err;
        }
        // Closing rolls back the open transaction and releases the lock, without which the read
        // below could be blocked too.
        sqlite3_close(other);
    }
    // Still 5: neither the 9 nor the deletion reached the file, even late.
    EXPECT_EQ(RunHoopshot({"prefs", "get", "qox_Cash", "--data-dir", saves.string()}).out, "5\n");
}

TEST_F(CommandLineFixture, PrefsHelpNamesTheExitCodesAndTheEscaping) {
    const RunResult help = RunHoopshot({"prefs", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The last three entries are a backslash followed by a character, the form the dump prints,
    // not real tabs or line breaks.
    for (const char* part : {"Exit codes", "0 ", "1 ", "2 ", "\\t", "\\n", "\\\\"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part << " in\n" << help.out;
}

TEST_F(CommandLineFixture, BadInputExitsTwoWithAMessageNamingIt) {
    // The third line is the faulty one, a `down` with a single number. Expecting `:3:` below means
    // comment lines count towards the reported line number.
    const fs::path script = Write("bad.script", "# a comment\n0.5 tap\n1.0 down 10\n");
    // The rows mix text that cannot be read, such as the window "wide", with values that read well
    // but are refused, such as "20x20" or scene 9.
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
    // Unlike the prefs reading commands, which fail on such a file and leave it alone, a launch
    // carries on and puts it out of the way.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("moved to"), std::string::npos) << r.err;
    int damaged = 0;
    for (const auto& e : fs::directory_iterator(world.dataDir())) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It skips other files, such as a new save under the usual name.
        if (e.path().filename().string().rfind("prefs.sqlite3.damaged-", 0) != 0) continue;
        ++damaged;
        std::ifstream in(e.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    }
    // Exactly one copy: none would mean the player's data was lost.
    EXPECT_EQ(damaged, 1);
}

TEST_F(CommandLineFixture, HelpAndVersionExitZero) {
    const RunResult help = RunHoopshot({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    const RunResult version = RunHoopshot({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Only the leading name is fixed, so a new version number does not break the test.
    EXPECT_EQ(version.out.rfind("hoopshot ", 0), 0u);
}

}  // namespace
