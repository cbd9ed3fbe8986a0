// `prefs set` and `prefs delete` on a save whose read check cannot run: a rollback journal left by a
// kill is rolled back and the change lands beside every other key; a write that cannot be made (no
// room) exits 1 and leaves the save as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/PrefsTool.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsTestFiles.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// The exit code starts at -1, so a run that never happened does not look like a success.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Stderr is captured and discarded to keep the test output quiet; what the tool writes to its own
// error stream is returned in err.
ToolRun RunTool(const PrefsCommand& command) {
    std::ostringstream out, err;
    ::testing::internal::CaptureStderr();
    ToolRun run;
    run.exitCode = PrefsTool::Run(command, out, err);
    ::testing::internal::GetCapturedStderr();
    run.out = out.str();
    run.err = err.str();
    return run;
}

struct WriteCase {
    const char* name;
    PrefsCommand command;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in WriteCase's namespace;
// failures then print the case's name.
std::ostream& operator<<(std::ostream& os, const WriteCase& c) {
    return os << c.name;
}

const WriteCase kWriteCases[] = {
    {"Set", {"set", "", "qox_Cash", "250", ""}},
    {"Delete", {"delete", "", "avatarName", "", ""}},
};

class PrefsToolWriteTest : public ::testing::TestWithParam<WriteCase> {
protected:
    // GoogleTest builds a new fixture for each test, so no case sees a save left by another.
    PrefsTempDir _dir;
    PrefsCommand Command() const {
        // The table is built before any directory exists, so a copy of the command is given this
        // test's path.
        PrefsCommand c = GetParam().command;
        c.dataDir = _dir.path().string();
        return c;
    }
};

}  // namespace

TEST_P(PrefsToolWriteTest, AfterAKillInsideAWriteKeepsEveryOtherKey) {
    ASSERT_TRUE(LeaveHotJournal(_dir.path(), /*spilled*/ true));
    const ToolRun run = RunTool(Command());
    EXPECT_EQ(run.exitCode, PrefsTool::kExitDone) << run.err;
    EXPECT_THAT(DamagedCopies(_dir.path()), IsEmpty());

    auto store = PreferenceStore::Open(_dir.path());
    const bool set = GetParam().command.action == "set";
    EXPECT_EQ(store->GetInt("Cash"), 5);
    // The delete case never writes this key, so it reads as 0 there.
    EXPECT_EQ(store->GetInt("qox_Cash"), set ? 250 : 0);
    // Set must leave the name alone, while delete must remove it.
    EXPECT_EQ(store->HasKey("avatarName"), set);
    EXPECT_EQ(store->GetInt("Day_1"), 2);
    EXPECT_EQ(store->GetString("Filler49"), std::string(200, 'f'));
    EXPECT_FALSE(store->HasKey("Extra0"));
}

TEST_P(PrefsToolWriteTest, OnAFullDiskExitsOneAndChangesNothing) {
    {
        // The inner scope ends the store's life before the file is read as the baseline.
        auto store = PreferenceStore::Open(_dir.path());
        store->SetInt("Cash", 5);
        store->SetString("avatarName", "Ace");
    }
    const std::string saved = ReadBytes(_dir.path() / "prefs.sqlite3");
    ToolRun run;
    {
        // The cap covers the tool's run alone and is gone before the save is opened again below.
        FileSizeCap cap(1024);
        run = RunTool(Command());
    }
    EXPECT_EQ(run.exitCode, PrefsTool::kExitStore);
    EXPECT_THAT(run.err, HasSubstr("not saved"));
    EXPECT_THAT(DamagedCopies(_dir.path()), IsEmpty());
    // Compared inside EXPECT_TRUE so that a failure prints the message instead of two binary
    // files. It precedes the reopening, which therefore cannot affect the result.
    EXPECT_TRUE(ReadBytes(_dir.path() / "prefs.sqlite3") == saved) << "the save was rewritten";
    auto store = PreferenceStore::Open(_dir.path());
    EXPECT_EQ(store->GetInt("Cash"), 5);
    EXPECT_EQ(store->GetString("avatarName"), "Ace");
    EXPECT_FALSE(store->HasKey("qox_Cash"));
}

INSTANTIATE_TEST_SUITE_P(Commands, PrefsToolWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });
