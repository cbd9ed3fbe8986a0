#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsTestFiles.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

namespace fs = std::filesystem;

// The unprivileged user the read-only cases run as when the suite runs as root.
constexpr uid_t kNobody = 65534;

// The generator's output is fixed by the standard, so a seed gives the same bytes on every run;
// the cast keeps the low eight bits of each number.
std::string Garbage(unsigned seed, size_t size) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// Commits `cash` from a process that then dies without closing the file, as a killed game would: the
// change lives only in the write-ahead log.
void LeaveChangeOnlyInTheLog(const fs::path& dir, int32_t cash) {
    // _exit runs no destructors, so the store is not closed. Closing the last connection would
    // make SQLite copy the log into the main file and delete it.
    const ChildReport child = RunInChild([&]() -> std::string {
        auto store = PreferenceStore::Open(dir);
        store->SetInt("Cash", cash);
        store->Commit();
        _exit(0);
    });
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(child.ok) << child.err;
    // The log's header alone takes 32 bytes, so a longer file holds at least part of a frame.
    ASSERT_GT(fs::file_size(dir / "prefs.sqlite3-wal"), 32u);
}

// There is no Commit here: destroying the store at the end of the function saves both values.
void SaveCleanly(const fs::path& dir, int32_t cash) {
    auto store = PreferenceStore::Open(dir);
    store->SetInt("Cash", cash);
    store->SetString("avatarName", "Ace");
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

// ---- a save that can be read but not written ----

namespace {

// dirMode goes to the directory and fileMode to prefs.sqlite3 alone; the log files stay at 0644 in
// every case.
struct ReadOnlyCase {
    const char* name;
    bool logLeftByAKill;  // the last change lives only in the -wal file
    mode_t dirMode;
    mode_t fileMode;
    bool withoutLogIndex = false;  // and the -shm file is gone
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const ReadOnlyCase& c) {
    return os << c.name;
}

// 0555 lets files be read but none be created or removed, while 0444 forbids writing the database
// in a directory that is itself writable.
const ReadOnlyCase kReadOnlyCases[] = {
    {"ReadOnlyDirectory", false, 0555, 0644},
    {"ReadOnlyDirectoryWithALiveLog", true, 0555, 0644},
    {"ReadOnlyFile", false, 0755, 0444},
    {"ReadOnlyDirectoryWithALogButNoIndex", true, 0555, 0644, true},
};

class PreferenceStoreReadOnlyTest : public ::testing::TestWithParam<ReadOnlyCase> {
protected:
    PrefsTempDir _dir;
};

}  // namespace

TEST_P(PreferenceStoreReadOnlyTest, IsLoadedSaidOnceAndNeverTouched) {
    const ReadOnlyCase& c = GetParam();
    const fs::path dir = _dir.path();
    SaveCleanly(dir, 5);
    if (c.logLeftByAKill) LeaveChangeOnlyInTheLog(dir, 7);
    // SQLite would normally rebuild the index from the log, but that means creating a file, which
    // mode 0555 refuses. This removal has to come before the directory is closed to writing.
    if (c.withoutLogIndex) fs::remove(dir / "prefs.sqlite3-shm");
    // 7 can only come from the log, so that value proves the log was read although nothing could
    // be written.
    const int32_t expectedCash = c.logLeftByAKill ? 7 : 5;

    // The files belong to root (or to the user running the suite); the store runs as someone who may
    // read them and, where the case says so, not write them.
    for (const auto& entry : fs::directory_iterator(dir)) {
        ASSERT_EQ(chmod(entry.path().c_str(), entry.path().filename() == "prefs.sqlite3" ? c.fileMode : 0644),
                  0);
    }
    // The child must own the directory for the owner bits of dirMode to apply to it. Otherwise the
    // 0755 of ReadOnlyFile would let only root create files there. The files themselves stay with
    // root.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(chmod(dir.c_str(), c.dirMode), 0);
    // Taken after the last change made by the setup, so any later difference comes from the store.
    const auto before = DirectoryFiles(dir);

    // Root ignores permission bits, hence the other user. The child's variables do not reach this
    // process, so values and warnings come back as text.
    const ChildReport child = RunInChild(
        [&] {
            std::vector<std::string> warnings;
            auto store = PreferenceStore::Open(dir, [&](const std::string& m) { warnings.push_back(m); });
            std::string report = "cash=" + std::to_string(store->GetInt("Cash")) +
                                 " name=" + store->GetString("avatarName") +
                                 " canSave=" + std::to_string(store->CanSave()) + "\n";
            store->SetInt("Cash", 0);  // must reach neither the file nor the directory
            store->Flush();
            // Closed before the warnings are copied, so that one raised while closing would be
            // counted too.
            store.reset();
            for (const auto& w : warnings) report += w + "\n";
            return report;
        },
        kNobody);
    // Undone before the skip and the assertions can leave the test, so that the directory can be
    // emptied again.
    chmod(dir.c_str(), 0755);
    if (child.couldNotDropPrivileges) GTEST_SKIP() << "root cannot become an unprivileged user here";
    ASSERT_TRUE(child.ok) << "the unprivileged child failed: " << child.err;

    // canSave prints as 0 for false, and the first warning has to follow on the next line.
    EXPECT_THAT(child.out, testing::StartsWith("cash=" + std::to_string(expectedCash) +
                                               " name=Ace canSave=0\nSaved state: "));
    // The write, the flush and the close after opening must not add a second warning, neither to
    // the callback nor to stderr.
    EXPECT_EQ(Occurrences(child.out, "Saved state:"), 1u) << child.out;
    EXPECT_THAT(child.out, HasSubstr("nothing will be saved"));
    EXPECT_EQ(Occurrences(child.err, "Saved state:"), 1u) << child.err;
    EXPECT_TRUE(DirectoryFiles(dir) == before) << "the data directory was changed";
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Places, PreferenceStoreReadOnlyTest, ::testing::ValuesIn(kReadOnlyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a write-ahead log SQLite would not replay ----

namespace {

// Sizes in SQLite's log format: the file header, then a header before each page. The first page
// therefore starts at byte 56.
constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;

struct LogCase {
    const char* name;
    std::function<void(std::string& log)> damage;
    bool damaged;  // a copy is kept and reported
    int32_t cash;  // what the store holds afterwards
};

std::ostream& operator<<(std::ostream& os, const LogCase& c) {
    return os << c.name;
}

const LogCase kLogCases[] = {
    {"Intact", [](std::string&) {}, false, 7},
    {"Empty", [](std::string& log) { log.clear(); }, false, 5},
    {"TornInsideTheFirstFrame", [](std::string& log) { log.resize(kLogHeader + kFrameHeader + 100); }, false,
     5},
    {"Garbage", [](std::string& log) { log = Garbage(1, log.size()); }, true, 5},
    {"ShorterThanItsHeader", [](std::string& log) { log.resize(20); }, false, 5},
    {"HeaderChecksum", [](std::string& log) { log[12] ^= 0x01; }, true, 5},
    {"HalfWrittenHeader",
     [](std::string& log) {
         log.resize(kLogHeader);
         std::fill(log.begin() + 16, log.end(), '\0');
     },
     false, 5},
    // A first frame that does not check out, with nothing of its round after it, is one a kill tore.
    {"FirstFramePage", [](std::string& log) { log[kLogHeader + kFrameHeader + 300] ^= 0x40; }, false, 5},
    {"FirstFramePageWithALaterFrame",
     [](std::string& log) {
         log = log.substr(0, kLogHeader + kFrameHeader + 4096);
         log += log.substr(kLogHeader, kFrameHeader + 4096);
         log[kLogHeader + kFrameHeader + 300] ^= 0x40;
     },
     true, 5},
    {"FirstFrameSalt", [](std::string& log) { log.replace(kLogHeader + 8, 8, Garbage(2, 8)); }, true, 5},
};

class PreferenceStoreLogTest : public ::testing::TestWithParam<LogCase> {
protected:
    PrefsTempDir _dir;
};

}  // namespace

TEST_P(PreferenceStoreLogTest, ALogThatWouldBeDroppedIsKeptAndReported) {
    const fs::path dir = _dir.path();
    const fs::path log = dir / "prefs.sqlite3-wal";
    SaveCleanly(dir, 5);
    LeaveChangeOnlyInTheLog(dir, 7);
    std::string bytes = ReadBytes(log);
    // The damage is done in memory first, so `bytes` still holds exactly what the copy must
    // contain after the store has dealt with the log.
    GetParam().damage(bytes);
    WriteBytes(log, bytes);

    std::vector<std::string> warnings;
    ::testing::internal::CaptureStderr();
    auto store = PreferenceStore::Open(dir, [&](const std::string& m) { warnings.push_back(m); });
    const std::string stderrText = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(store->GetInt("Cash"), GetParam().cash);
    EXPECT_EQ(store->GetString("avatarName"), "Ace");
    // Unlike a read-only directory, a bad log does not stop the store from saving.
    EXPECT_TRUE(store->CanSave());
    const auto copies = DamagedCopies(dir);
    if (!GetParam().damaged) {
        EXPECT_THAT(warnings, IsEmpty());
        EXPECT_THAT(copies, IsEmpty());
        return;
    }
    // ASSERT rather than EXPECT, because the next line dereferences the first copy.
    ASSERT_THAT(copies, SizeIs(1));
    const std::string copyName = copies.begin()->first;
    EXPECT_THAT(copyName, testing::EndsWith("-wal"));
    EXPECT_TRUE(copies.begin()->second == bytes) << "the copy differs from the log";
    ASSERT_THAT(warnings, SizeIs(1));
    EXPECT_THAT(warnings[0], HasSubstr((dir / copyName).string()));
    EXPECT_EQ(Occurrences(stderrText, warnings[0]), 1u) << stderrText;

    // The store goes on working, and the copy is made once.
    store->SetInt("Cash", 9);
    store.reset();
    warnings.clear();
    // The temporary store lives until the end of this statement, so it is closed before the copies
    // are counted.
    EXPECT_EQ(
        PreferenceStore::Open(dir, [&](const std::string& m) { warnings.push_back(m); })->GetInt("Cash"), 9);
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(DamagedCopies(dir), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Logs, PreferenceStoreLogTest, ::testing::ValuesIn(kLogCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a full disk ----

TEST(PreferenceStoreFullDiskTest, PlaysOnInMemorySaysSoOnceAndWritesEverythingWhenSpaceReturns) {
    PrefsTempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    std::vector<std::string> warnings;
    auto store = PreferenceStore::Open(dir.path(), [&](const std::string& m) { warnings.push_back(m); });
    store->SetInt("Cash", 100);
    store->SetString("avatarName", "Ace");
    store->Flush();

    ::testing::internal::CaptureStderr();
    {
        // The limit applies to each file, so it is taken from the larger of the two: either can
        // grow by 1 KB at least, far less than the 64 KB name needs.
        FileSizeCap cap(std::max(fs::file_size(file), fs::file_size(file.string() + "-wal")) + 1024);
        // A name far larger than the room left, and the frames after it.
        store->SetString("avatarName", std::string(64 * 1024, 'x'));
        // Twenty attempts to write, all of them held up by the long name that is still pending,
        // and still one warning.
        for (int32_t frame = 1; frame <= 10; ++frame) {
            store->SetInt("Cash", 100 + frame);
            store->Commit();
            store->Flush();
        }
        EXPECT_EQ(store->GetInt("Cash"), 110) << "the game plays on what it holds";
        EXPECT_TRUE(store->HasPendingChanges());
        ASSERT_THAT(warnings, SizeIs(1)) << "a full disk is reported once";
        EXPECT_THAT(warnings[0], HasSubstr("full"));
        EXPECT_THAT(warnings[0], HasSubstr("kept in memory"));

        // What is on disk is still the last good save, whole.
        RawDb raw(file);
        // Read through a separate connection, so this is the state of the file and not what the
        // store holds in memory.
        EXPECT_EQ(raw.Rows().at("Cash"), "0|integer|100");
        EXPECT_EQ(raw.Rows().at("avatarName"), "2|text|Ace");
        cap.Lift();
        // The commit for this one key must also write the long name left over from the failed
        // frames.
        store->SetInt("Cash", 111);
        store->Commit();
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store->HasPendingChanges());
    ASSERT_THAT(warnings, SizeIs(2));
    EXPECT_THAT(warnings[1], HasSubstr("works again"));
    store.reset();

    // The callback fills the same vector, so a size that stays at 2 means reopening had nothing to
    // report.
    auto reopened = PreferenceStore::Open(dir.path(), [&](const std::string& m) { warnings.push_back(m); });
    EXPECT_EQ(reopened->GetInt("Cash"), 111);
    EXPECT_EQ(reopened->GetString("avatarName"), std::string(64 * 1024, 'x'));
    EXPECT_THAT(warnings, SizeIs(2));
}

TEST(PreferenceStoreFullDiskTest, ClosingWhileTheDiskIsStillFullSaysWhatIsLostAndKeepsTheLastSave) {
    PrefsTempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    std::vector<std::string> warnings;
    auto store = PreferenceStore::Open(dir.path(), [&](const std::string& m) { warnings.push_back(m); });
    store->SetInt("Cash", 100);
    store->Flush();

    ::testing::internal::CaptureStderr();
    {
        FileSizeCap cap(std::max(fs::file_size(file), fs::file_size(file.string() + "-wal")) + 1024);
        store->SetString("avatarName", std::string(64 * 1024, 'x'));
        store->SetInt("Cash", 200);
        store->Commit();
        // Closing is the last chance to write, and the cap still holds because `cap` lives until
        // the end of the block.
        store.reset();
    }
    ::testing::internal::GetCapturedStderr();
    ASSERT_THAT(warnings, SizeIs(2));
    EXPECT_THAT(warnings[0], HasSubstr("full"));
    EXPECT_THAT(warnings[1], HasSubstr("are lost"));

    warnings.clear();
    auto reopened = PreferenceStore::Open(dir.path(), [&](const std::string& m) { warnings.push_back(m); });
    // Neither change of the failed frame arrived: Cash is not 200, and the name was never part of
    // a successful save.
    EXPECT_EQ(reopened->GetInt("Cash"), 100);
    EXPECT_FALSE(reopened->HasKey("avatarName"));
    EXPECT_THAT(warnings, IsEmpty());
}

// ---- a kill while the log starts its next round ----

namespace {

// What a kill leaves when the log restarts after a checkpoint: the next round's header is written,
// its first frame not yet, so the old round's frames (all in the database already) follow it. With
// `tornFrame` the first new frame is half written over the old one. Returns the log's bytes.
std::string LeaveRestartedLog(const fs::path& dir, bool tornFrame) {
    SaveCleanly(dir, 5);
    const fs::path log = dir / "prefs.sqlite3-wal";
    std::string oldRound, newRound;
    const ChildReport child = RunInChild([&]() -> std::string {
        RawDb raw(dir / "prefs.sqlite3");
        raw.Exec("PRAGMA journal_mode=wal");
        raw.Exec("PRAGMA wal_autocheckpoint=0");
        raw.Exec("UPDATE prefs SET value = 6 WHERE key = 'Cash'");
        raw.Exec("PRAGMA wal_checkpoint(PASSIVE)");
        WriteBytes(dir / "old-round", ReadBytes(log));
        raw.Exec("UPDATE prefs SET value = 7 WHERE key = 'Cash'");
        _exit(0);
    });
    if (!child.ok) return {};
    oldRound = ReadBytes(dir / "old-round");
    fs::remove(dir / "old-round");
    newRound = ReadBytes(log);
    // The new header over the old round, and with a torn frame the first half of the new frame.
    std::string bytes = oldRound;
    const size_t keep = tornFrame ? kLogHeader + kFrameHeader + 1000 : kLogHeader;
    bytes.replace(0, keep, newRound.substr(0, keep));
    WriteBytes(log, bytes);
    return bytes;
}

}  // namespace

TEST(PreferenceStoreRestartedLogTest, AKillAsTheLogRestartsIsNoDamage) {
    for (const bool torn : {false, true}) {
        SCOPED_TRACE(torn ? "first frame half written" : "header only");
        PrefsTempDir dir;
        ASSERT_FALSE(LeaveRestartedLog(dir.path(), torn).empty());
        std::vector<std::string> warnings;
        auto store = PreferenceStore::Open(dir.path(), [&](const std::string& m) { warnings.push_back(m); });
        EXPECT_EQ(store->GetInt("Cash"), 6) << "the checkpointed change";
        EXPECT_TRUE(store->Loaded());
        EXPECT_THAT(warnings, IsEmpty());
        EXPECT_TRUE(DamagedCopies(dir.path()).empty()) << "a copy was kept";
    }
}
