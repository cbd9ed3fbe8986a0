// A save whose read check cannot run (no room for SQLite's side files, a rollback journal left by a
// kill) is a readable save: it is loaded as SQLite itself would open it, never moved aside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsTestFiles.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

namespace fs = std::filesystem;

// The state a clean exit leaves: the database alone, its log checkpointed and removed.
void SaveCleanly(const fs::path& dir) {
    auto store = PreferenceStore::Open(dir);
    store->SetInt("Cash", 5);
    store->SetString("avatarName", "Ace");
    store->SetInt("Day_1", 2);
}

void ExpectTheSave(const PreferenceStore& store) {
    EXPECT_TRUE(store.Loaded());
    EXPECT_EQ(store.GetInt("Cash"), 5);
    EXPECT_EQ(store.GetString("avatarName"), "Ace");
    EXPECT_EQ(store.GetInt("Day_1"), 2);
}

}  // namespace

TEST(PreferenceStoreCheckTest, AFullDiskAtStartLoadsTheSaveAndKeepsItWhereItIs) {
    PrefsTempDir dir;
    SaveCleanly(dir.path());
    ASSERT_FALSE(fs::exists(dir.path() / "prefs.sqlite3-shm"));
    const std::string saved = ReadBytes(dir.path() / "prefs.sqlite3");

    std::vector<std::string> warnings;
    ::testing::internal::CaptureStderr();
    {
        // No room for the log's 32 KB index: SQLite answers "disk I/O error" when it makes it.
        FileSizeCap cap(1024);
        auto store = PreferenceStore::Open(dir.path(), [&](const std::string& m) { warnings.push_back(m); });
        ExpectTheSave(*store);
        store->SetInt("Cash", 0);
        store.reset();
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(DamagedCopies(dir.path()), IsEmpty());
    EXPECT_TRUE(ReadBytes(dir.path() / "prefs.sqlite3") == saved) << "the save was rewritten";
    EXPECT_THAT(warnings, testing::Not(testing::Contains(HasSubstr("moved to"))));

    // With room again the same save goes on.
    warnings.clear();
    auto store = PreferenceStore::Open(dir.path(), [&](const std::string& m) { warnings.push_back(m); });
    ExpectTheSave(*store);
    EXPECT_TRUE(store->CanSave());
    EXPECT_THAT(warnings, IsEmpty());
}

namespace {

struct HotJournalCase {
    const char* name;
    bool spilled;  // the transaction outgrew its cache, so changed pages already reached the database
};

std::ostream& operator<<(std::ostream& os, const HotJournalCase& c) {
    return os << c.name;
}

const HotJournalCase kHotJournalCases[] = {
    {"BeforeTheDatabaseWasWritten", false},
    {"AfterPagesReachedTheDatabase", true},
};

class PreferenceStoreHotJournalTest : public ::testing::TestWithParam<HotJournalCase> {
protected:
    PrefsTempDir _dir;
};

}  // namespace

TEST_P(PreferenceStoreHotJournalTest, IsRolledBackAndTheSaveGoesOn) {
    const fs::path dir = _dir.path();
    ASSERT_TRUE(LeaveHotJournal(dir, GetParam().spilled));
    std::vector<std::string> warnings;
    ::testing::internal::CaptureStderr();
    auto store = PreferenceStore::Open(dir, [&](const std::string& m) { warnings.push_back(m); });
    ::testing::internal::GetCapturedStderr();
    ExpectTheSave(*store);
    EXPECT_EQ(store->GetString("Filler49"), std::string(200, 'f'));
    EXPECT_FALSE(store->HasKey("Extra0"));
    EXPECT_TRUE(store->CanSave());
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(DamagedCopies(dir), IsEmpty());

    store->SetInt("Cash", 6);
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(dir)->GetInt("Cash"), 6);
}

TEST_P(PreferenceStoreHotJournalTest, AReadingToolSeesTheRolledBackSaveAndChangesNothing) {
    const fs::path dir = _dir.path();
    ASSERT_TRUE(LeaveHotJournal(dir, GetParam().spilled));
    const auto before = DirectoryFiles(dir);
    ::testing::internal::CaptureStderr();
    auto store = PreferenceStore::Open(dir, {}, PreferenceStore::Access::ReadOnly);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ExpectTheSave(*store);
    EXPECT_FALSE(store->HasKey("Extra0"));
    EXPECT_EQ(err, "");
    store.reset();
    EXPECT_TRUE(DirectoryFiles(dir) == before) << "a reading tool changed the data directory";
}

INSTANTIATE_TEST_SUITE_P(Kills, PreferenceStoreHotJournalTest, ::testing::ValuesIn(kHotJournalCases),
                         [](const auto& info) { return std::string(info.param.name); });
