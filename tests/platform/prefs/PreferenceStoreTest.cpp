/*
 * Checks a preference store end to end: values keep their type and bits across a reopen, changes
 * wait in memory until a commit, and files the store cannot use are moved aside whole. Tests
 * typically write through one store, let it close so that it commits, then reopen the same
 * temporary directory and compare. A second, raw SQLite connection reads the file independently of
 * the store, edits it, or holds a lock that makes a commit fail. Warnings from stores opened
 * through the fixture collect in one list, so counts are cumulative until a test clears it.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <random>

#include "platform/prefs/PrefsTestFiles.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The sink captures the fixture, so a store opened here must not outlive the test. Repeated
    // calls open the same directory, which is how a test sees what an earlier store left on disk.
    std::unique_ptr<PreferenceStore> OpenStore() {
        return PreferenceStore::Open(_dir.path(), [this](const std::string& m) { warnings.push_back(m); });
    }
    [[nodiscard]] std::filesystem::path File() const { return _dir.path() / "prefs.sqlite3"; }
    [[nodiscard]] const std::filesystem::path& Dir() const { return _dir.path(); }

    std::vector<std::string> warnings;

private:
    PrefsTempDir _dir;
};

// Renders an entry so that two can be compared as text. Floats go in as their bit pattern: a NaN
// then equals the same NaN, and -0 differs from 0, neither of which holds for a plain == on
// floats.
std::string Describe(const PrefEntry& e) {
    switch (e.type) {
        case PrefType::Int:
            return e.key + "=int:" + std::to_string(e.intValue);
        case PrefType::Float:
            return e.key + "=float-bits:" + std::to_string(std::bit_cast<uint32_t>(e.floatValue));
        case PrefType::Text:
            return e.key + "=text:" + e.textValue;
    }
    // Reached only if the type holds none of the three enumerators.
    return "?";
}

// Keeps the order of the entries, so a match with ElementsAre checks the sort order as well as the
// contents.
std::vector<std::string> Describe(const std::vector<PrefEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(Describe(e));
    return out;
}

// The standard fixes the output of mt19937 for a given seed, so a seed and size give the same
// bytes on every run. Different seeds let a test tell which file a copy came from.
std::string GarbageBytes(unsigned seed, size_t size) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

}  // namespace

TEST_F(PreferenceStoreTest, EveryTypeSurvivesReopenExactly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The edge values matter here: both ends of the 32-bit range, floats that a trip through
    // decimal text could lose, keys that differ only in case, an empty key and one that would
    // break SQL built by pasting strings together. The text with the embedded NUL is given its
    // length, because without it the string would end at "a".
    const std::vector<PrefEntry> cases = {
        {"qox_Cash", PrefType::Int, 250, 0.f, ""},
        {"lowest", PrefType::Int, std::numeric_limits<int32_t>::min(), 0.f, ""},
        {"highest", PrefType::Int, std::numeric_limits<int32_t>::max(), 0.f, ""},
        {"sensi", PrefType::Float, 0, 1.7f, ""},
        {"negativeZero", PrefType::Float, 0, -0.f, ""},
        {"infinity", PrefType::Float, 0, std::numeric_limits<float>::infinity(), ""},
        {"nan", PrefType::Float, 0, nan, ""},
        {"denormal", PrefType::Float, 0, std::numeric_limits<float>::denorm_min(), ""},
        {"avatarName", PrefType::Text, 0, 0.f, "Zoë 🏀"},
        {"emptyText", PrefType::Text, 0, 0.f, ""},
        {"embeddedNul", PrefType::Text, 0, 0.f, std::string("a\0b", 3)},
        {"", PrefType::Text, 0, 0.f, "the empty key is a key"},
        {"Cash", PrefType::Int, 1, 0.f, ""},
        {"cash", PrefType::Int, 2, 0.f, ""},
        {"'; DROP TABLE prefs; --", PrefType::Int, 3, 0.f, ""},
    };

    // None of these directories exists yet, so opening the store has to create the whole chain.
    const auto nested = Dir() / "not" / "yet" / "there";
    {
        auto store = PreferenceStore::Open(nested);
        for (const auto& c : cases) {
            switch (c.type) {
                case PrefType::Int:
                    store->SetInt(c.key, c.intValue);
                    break;
                case PrefType::Float:
                    store->SetFloat(c.key, c.floatValue);
                    break;
                case PrefType::Text:
                    store->SetString(c.key, c.textValue);
                    break;
            }
        }
    }  // closing commits

    auto store = PreferenceStore::Open(nested);
    EXPECT_EQ(store->path(), nested / "prefs.sqlite3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto found = store->Find(c.key);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(Describe(*found), Describe(c));
    }
    // An equal count shows that no two keys were folded into one, such as "Cash" and "cash", and
    // that nothing extra was stored.
    EXPECT_EQ(store->Entries().size(), cases.size());
    EXPECT_EQ(store->GetInt("qox_Cash"), 250);
    EXPECT_EQ(store->GetFloat("sensi"), 1.7f);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetString("avatarName"), "Zoë 🏀");
}

TEST_F(PreferenceStoreTest, ValuesAreStoredAsTheirOwnSqlClass) {
    {
        auto store = OpenStore();
        store->SetInt("i", -7);
        store->SetFloat("f", 0.5f);
        // Digits on purpose: a column with numeric affinity would turn "42" into an integer, and
        // the class read back would no longer be text.
        store->SetString("t", "42");
    }
    RawDb raw(File());
    // A row reads as type code, SQL storage class and value. The codes are part of the file
    // format: 0 for int, 1 for float, 2 for text. 0.5 is exact in binary, so its printed form has
    // no rounding in it.
    EXPECT_EQ(raw.Rows(), (std::map<std::string, std::string>{
                              {"i", "0|integer|-7"}, {"f", "1|real|0.5"}, {"t", "2|text|42"}}));
}

TEST_F(PreferenceStoreTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("text", "7");

    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asText;
    };
    // Each value is readable only as its own type; everything else falls back to the caller's default.
    const Case cases[] = {
        {"int", 5, -1.f, "def"},      {"float", -1, 2.5f, "def"}, {"text", -1, -1.f, "7"},
        {"missing", -1, -1.f, "def"}, {"INT", -1, -1.f, "def"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, -1.f), c.asFloat);
        EXPECT_EQ(store->GetString(c.key, "def"), c.asText);
    }
    // With no default passed, a mismatched type gives zero or the empty string, the same as a
    // missing key would.
    EXPECT_EQ(store->GetInt("text"), 0);
    EXPECT_EQ(store->GetFloat("int"), 0.f);
    EXPECT_EQ(store->GetString("int"), "");
}

TEST_F(PreferenceStoreTest, WritingAnotherTypeReplacesTheKeysType) {
    {
        auto store = OpenStore();
        store->SetInt("k", 5);
        // Puts the integer row in the file first, so that the later write has to replace an
        // existing row and its type code instead of inserting a new one.
        store->Commit();
        store->SetString("k", "five");
        EXPECT_EQ(store->GetInt("k", -1), -1);
    }
    auto store = OpenStore();
    EXPECT_THAT(Describe(store->Entries()), ElementsAre("k=text:five"));
    EXPECT_EQ(store->GetInt("k", -1), -1);
}

TEST_F(PreferenceStoreTest, DeletionsReachTheFile) {
    {
        auto store = OpenStore();
        for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
        store->Commit();
        // The key is already in the file after the commit above, so this deletion has to remove a
        // row and not just cancel a pending write.
        store->DeleteKey("b");
        store->DeleteKey("never-set");
        store->SetInt("d", 1);
        store->DeleteKey("d");  // set and deleted in one frame: never reaches the file
        EXPECT_FALSE(store->HasKey("b"));
    }
    {
        auto store = OpenStore();
        EXPECT_THAT(Describe(store->Entries()), ElementsAre("a=int:1", "c=int:1"));
        store->DeleteAll();
        EXPECT_THAT(store->Entries(), IsEmpty());
        store->SetInt("after", 2);  // a key written after DeleteAll in the same frame survives it
    }
    {
        auto store = OpenStore();
        EXPECT_THAT(Describe(store->Entries()), ElementsAre("after=int:2"));
        store->DeleteAll();
    }
    EXPECT_THAT(OpenStore()->Entries(), IsEmpty());
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(PreferenceStoreTest, NothingReachesTheFileBeforeCommit) {
    auto store = OpenStore();
    // A separate connection sees only what has been committed to the file, which makes it the
    // witness for what the store is still holding back.
    RawDb raw(File());
    EXPECT_FALSE(store->HasPendingChanges());

    store->SetInt("Cash", 100);
    store->SetInt("Ball0", 1);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_THAT(raw.Rows(), IsEmpty());

    store->Commit();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_THAT(raw.Rows(), SizeIs(2));

    store->SetInt("Cash", 0);
    store->DeleteKey("Ball0");
    // The file still shows the previous commit: the new Cash value and the deletion are both
    // pending, and they must land together in the next one.
    EXPECT_EQ(raw.Rows().at("Cash"), "0|integer|100");
    EXPECT_EQ(raw.Rows().count("Ball0"), 1u);

    store->Commit();
    EXPECT_EQ(raw.Rows(), (std::map<std::string, std::string>{{"Cash", "0|integer|0"}}));

    store->SetInt("Levels", 3);
    // No Commit comes first: Flush has to write the pending changes itself.
    store->Flush();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(raw.Rows().at("Levels"), "0|integer|3");
}

TEST_F(PreferenceStoreTest, CommitWritesOnlyTheKeysThatChanged) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 1);
    store->Commit();

    // Changing "a" behind the store's back shows whether a commit rewrites keys it did not touch.
    RawDb raw(File());
    raw.Exec("UPDATE prefs SET value = 99 WHERE key = 'a'");
    store->SetInt("b", 2);
    store->Commit();
    EXPECT_EQ(raw.Rows(), (std::map<std::string, std::string>{{"a", "0|integer|99"}, {"b", "0|integer|2"}}));

    store->SetInt("b", 2);
    store->SetFloat("n", std::numeric_limits<float>::quiet_NaN());
    store->Commit();
    // The NaN was committed just above. A comparison with == would call it changed on each write,
    // since NaN is unequal to itself, and the store would rewrite the key every time.
    store->SetFloat("n", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store->HasPendingChanges()) << "rewriting a key with its current value is not a change";
    store->SetFloat("n", 0.f);
    store->SetFloat("z", 0.f);
    store->Commit();
    store->SetFloat("z", -0.f);
    EXPECT_TRUE(store->HasPendingChanges()) << "-0 and 0 are different values";
}

// A long session commits every frame something changed: thousands of small commits. The log
// must be folded back and cut to its limit as it goes, not left at SQLite's high-water mark.
TEST_F(PreferenceStoreTest, LongSessionKeepsTheLogUnderItsLimit) {
    const std::filesystem::path log = File().string() + "-wal";
    std::uintmax_t largest = 0;
    {
        auto store = OpenStore();
        // Only 50 round keys are reused in turn, so the table stays small while the log takes 4000
        // commits. Growth of the log therefore comes from the number of commits and not from the
        // amount of data kept.
        for (int frame = 0; frame < 4000; ++frame) {
            store->SetInt("coins", frame);
            store->SetString("round." + std::to_string(frame % 50), std::string(300, char('a' + frame % 26)));
            store->Commit();
            // Sampled while the store is open, because SQLite removes the log when the last
            // connection closes cleanly.
            if (frame % 25 == 0 && std::filesystem::exists(log))
                largest = std::max(largest, std::filesystem::file_size(log));
        }
    }
    // Without this check, a store that never made a log would pass the limit below with a largest
    // size of 0.
    EXPECT_GT(largest, 0u) << "the store did not run with a write-ahead log";
    EXPECT_LE(largest, std::uintmax_t(PreferenceStore::kLogSizeLimit));
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("coins", -1), 3999);
    // The last frame is 3999, and 3999 % 50 is 49, so this key was written in the final commit.
    // Its letter is 'a' plus 3999 % 26 = 21, which is 'v'.
    EXPECT_EQ(store->GetString("round.49", ""), std::string(300, char('a' + 3999 % 26)));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(PreferenceStoreTest, EntriesAreSortedByKeyBytes) {
    auto store = PreferenceStore::InMemory();
    for (const char* key : {"b", "aa", "B", "a", "_score", "qox_Cash"}) store->SetInt(key, 0);
    std::vector<std::string> keys;
    for (const auto& e : store->Entries()) keys.push_back(e.key);
    // Plain byte order, with no locale or case folding: 'B' is 0x42, '_' is 0x5F and 'a' is 0x61.
    // A key that is a prefix of another comes first, as "a" before "aa".
    EXPECT_THAT(keys, ElementsAre("B", "_score", "a", "aa", "b", "qox_Cash"));
    EXPECT_FALSE(store->Find("A").has_value());
}

TEST_F(PreferenceStoreTest, InMemoryStoreWorksWithoutAFile) {
    auto store = PreferenceStore::InMemory();
    EXPECT_TRUE(store->path().empty());
    store->SetString("avatarName", "Sam");
    EXPECT_TRUE(store->HasPendingChanges());
    // With no file to write to, a flush still has to clear the pending state.
    store->Flush();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->GetString("avatarName"), "Sam");
}

// ---- damaged files ----

namespace {

// One way to spoil the save. The function gets the path where the store expects its file and must
// leave a file there; withLogFiles makes the test add garbage -wal and -shm files beside it.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> damage;
    bool withLogFiles = false;
};

std::ostream& operator<<(std::ostream& os, const DamageCase& c) {
    return os << c.name;
}

// Builds a sound SQLite file whose schema or rows the store must refuse. The connection is gone on
// return, before the test reads the file's bytes for comparison.
void MakeDatabase(const std::filesystem::path& file, const std::string& sql) {
    RawDb raw(file);
    raw.Exec(sql);
}

// The first cases are not readable as a database, or have a broken page. The later ones open fine
// in SQLite and can only be caught by checking the table's shape and each row.
const DamageCase kDamageCases[] = {
    {"RandomBytes", [](const auto& file) { WriteBytes(file, GarbageBytes(1, 4096)); }},
    {"RandomBytesWithLogFiles", [](const auto& file) { WriteBytes(file, GarbageBytes(2, 8192)); }, true},
    {"EmptyHeaderRestGarbage",
     [](const auto& file) {
         // The signature is 16 bytes long including its NUL, so the explicit length is needed to
         // keep that byte. With 4080 bytes of garbage the file comes to 4096.
         WriteBytes(file, std::string("SQLite format 3\0", 16) + GarbageBytes(3, 4080));
     }},
    {"CorruptTreePage",
     [](const auto& file) {
         {
             // Enough rows to spread the table over several pages. The inner scope closes the
             // store before the bytes are read, so the rows are in the main file and not still in
             // the log.
             auto store = PreferenceStore::Open(file.parent_path());
             for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'x'));
         }
         std::string bytes = ReadBytes(file);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites bytes 4104 to 6151 and keeps the file's length. The first page, with the
         // file header and the schema, stays intact, so the damage shows only when the table
         // itself is read.
         bytes.replace(4096 + 8, 2048, GarbageBytes(4, 2048));  // inside the second page, past its header
         WriteBytes(file, bytes);
     }},
    {"ForeignDatabase",
     [](const auto& file) { MakeDatabase(file, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1)"); }},
    {"TableWithoutUniqueKey",
     [](const auto& file) {
         // The row is valid in itself. What is wrong is the schema, which would let the same key
         // appear twice.
         MakeDatabase(
             file, "CREATE TABLE prefs(key TEXT, type INTEGER, value); INSERT INTO prefs VALUES('a', 0, 1)");
     }},
    {"UnknownTypeCode",
     [](const auto& file) {
         // Row 'a' is good and row 'b' has a type code outside 0 to 2. One bad row condemns the
         // file: the store must start empty, not with the rows that could be read.
         MakeDatabase(file,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value);"
                      "INSERT INTO prefs VALUES('a', 0, 1), ('b', 7, 1)");
     }},
    {"IntRowHoldingText",
     [](const auto& file) {
         MakeDatabase(file,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value);"
                      "INSERT INTO prefs VALUES('Cash', 0, 'lots')");
     }},
    {"IntRowOutOfRange",
     [](const auto& file) {
         // 4294967296 is 2 to the power 32. Cut to 32 bits it would become 0, so a missing range
         // check would silently read this as an empty purse.
         MakeDatabase(file,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value);"
                      "INSERT INTO prefs VALUES('Cash', 0, 4294967296)");
     }},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class PreferenceStoreDamagedFileTest : public PreferenceStoreTest,
                                       public ::testing::WithParamInterface<DamageCase> {};

}  // namespace

TEST_P(PreferenceStoreDamagedFileTest, IsMovedAsideWholeAndTheStoreStartsEmpty) {
    GetParam().damage(File());
    const std::string originalBytes = ReadBytes(File());
    const std::string walBytes = GarbageBytes(10, 100);
    const std::string shmBytes = GarbageBytes(11, 100);
    if (GetParam().withLogFiles) {
        WriteBytes(File().string() + "-wal", walBytes);
        WriteBytes(File().string() + "-shm", shmBytes);
    }

    ::testing::internal::CaptureStderr();
    auto store = OpenStore();
    const std::string stderrText = ::testing::internal::GetCapturedStderr();

    EXPECT_THAT(store->Entries(), IsEmpty());
    const auto copies = DamagedCopies(Dir());
    const size_t expectedCopies = GetParam().withLogFiles ? 3 : 1;
    ASSERT_THAT(copies, SizeIs(expectedCopies));
    // The database's name is the shortest of the group and a prefix of the others, so it sorts
    // ahead of its -shm and -wal copies.
    const std::string copyName = copies.begin()->first;
    // Compared as booleans: a failure should not print kilobytes of binary.
    EXPECT_TRUE(copies.begin()->second == originalBytes) << copyName << " differs from the damaged file";
    if (GetParam().withLogFiles) {
        EXPECT_TRUE(copies.at(copyName + "-wal") == walBytes) << "the -wal copy differs";
        EXPECT_TRUE(copies.at(copyName + "-shm") == shmBytes) << "the -shm copy differs";
    }
    ASSERT_THAT(warnings, SizeIs(1));
    EXPECT_THAT(warnings[0], HasSubstr((Dir() / copyName).string()));
    EXPECT_THAT(stderrText, HasSubstr(warnings[0]));

    // The fresh file is a working store.
    store->SetInt("Cash", 5);
    // Closing commits the value, so the next open reads it from the new file.
    store.reset();
    warnings.clear();
    EXPECT_EQ(OpenStore()->GetInt("Cash"), 5);
    EXPECT_THAT(warnings, IsEmpty());
    // The count has not grown, so the replacement file was accepted on reopening and not moved
    // aside in its turn.
    EXPECT_THAT(DamagedCopies(Dir()), SizeIs(expectedCopies));
}

// The name becomes part of the test's name, so each case needs a unique one made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, PreferenceStoreDamagedFileTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, DamagedCopyNeverReplacesAnEarlierOne) {
    // Decoys under the names a damaged copy made now would take, so the second copy must pick another name.
    std::map<std::string, std::string> decoys;
    // Covers the current second and the two after it, since the clock may tick before the stores
    // are opened. The stamp must match the store's own format in local time, or the decoys would
    // not collide with anything.
    for (std::time_t t = std::time(nullptr), end = t + 2; t <= end; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        const std::string name = std::string("prefs.sqlite3.damaged-") + stamp;
        decoys[name] = "decoy " + name;
        WriteBytes(Dir() / name, decoys[name]);
    }

    const std::string first = GarbageBytes(20, 1000);
    const std::string second = GarbageBytes(21, 1000);
    ::testing::internal::CaptureStderr();
    WriteBytes(File(), first);
    // Opening is enough to move the damaged file aside. Closing at once lets the next write
    // replace the fresh file with a second damaged one.
    OpenStore().reset();
    WriteBytes(File(), second);
    OpenStore().reset();
    ::testing::internal::GetCapturedStderr();

    // Names are left out of the comparison because the store picks them. A multiset also counts
    // repeats, so one content saved twice does not pass for two copies.
    std::multiset<std::string> contents;
    for (const auto& [name, bytes] : DamagedCopies(Dir())) {
        if (decoys.contains(name)) {
            EXPECT_EQ(bytes, decoys[name]);
        } else {
            contents.insert(bytes);
        }
    }
    EXPECT_TRUE(contents == (std::multiset<std::string>{first, second}))
        << "a damaged copy was lost or altered";
    EXPECT_THAT(warnings, SizeIs(2));
}

TEST_F(PreferenceStoreTest, FileLockedByAnotherProgramIsLeftUntouched) {
    // The temporary store closes at the end of this statement, which commits the 5.
    OpenStore()->SetInt("Cash", 5);
    {
        RawDb other(File());
        // In write-ahead mode BEGIN EXCLUSIVE alone still lets other connections read. The
        // exclusive locking mode shuts them out too, so the store cannot even load.
        other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM prefs;");
        ::testing::internal::CaptureStderr();
        // Declared after the locking connection and so destroyed before it: this store closes
        // while the lock is still held.
        auto store = OpenStore();
        ::testing::internal::GetCapturedStderr();
        ASSERT_THAT(warnings, SizeIs(1));
        EXPECT_THAT(warnings[0], HasSubstr("locked"));
        EXPECT_THAT(store->Entries(), IsEmpty());
        store->SetInt("Cash", 0);  // must not reach the file it could not read
    }
    warnings.clear();
    EXPECT_EQ(OpenStore()->GetInt("Cash"), 5);
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(DamagedCopies(Dir()), IsEmpty());
}

TEST_F(PreferenceStoreTest, FailedCommitKeepsTheChangesAndRetries) {
    auto store = OpenStore();
    store->SetInt("old", 1);
    store->Commit();

    RawDb other(File());
    // Readers are still let in under this lock, so the store stays loaded and only its writes
    // fail.
    other.Exec("BEGIN IMMEDIATE");  // holds the write lock, as a full disk would refuse the write
    store->DeleteAll();
    store->SetInt("Cash", 100);
    ::testing::internal::CaptureStderr();
    store->Commit();
    store->Commit();
    ::testing::internal::GetCapturedStderr();

    ASSERT_THAT(warnings, SizeIs(1)) << "a run of failures is reported once";
    EXPECT_THAT(warnings[0], HasSubstr("could not save"));
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("Cash"), 100);
    // The deletion must outlast the failed commits as well as the new value does, both in what the
    // store answers and in what the retry writes.
    EXPECT_FALSE(store->HasKey("old"));

    other.Exec("ROLLBACK");
    ::testing::internal::CaptureStderr();
    store->Commit();
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store->HasPendingChanges());
    // The second message comes from the commit that succeeds after the failures, so the run is
    // marked at its start and at its end.
    EXPECT_THAT(warnings, SizeIs(2));
    EXPECT_EQ(other.Rows(), (std::map<std::string, std::string>{{"Cash", "0|integer|100"}}));
}

// The browser page copies the save into the browser's storage when this is called: a commit that
// wrote nothing, or failed, must not count.
TEST_F(PreferenceStoreTest, CommittedListenerHearsOnlyCommitsThatReachTheFile) {
    auto store = OpenStore();
    int heard = 0;
    store->SetCommittedListener([&heard] { ++heard; });
    store->Commit();
    EXPECT_EQ(heard, 0) << "nothing was pending";
    store->SetInt("Cash", 1);
    store->Commit();
    EXPECT_EQ(heard, 1);

    RawDb other(File());
    other.Exec("BEGIN IMMEDIATE");
    store->SetInt("Cash", 2);
    ::testing::internal::CaptureStderr();
    store->Commit();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(heard, 1) << "a failed commit reached nothing";
    other.Exec("ROLLBACK");
    ::testing::internal::CaptureStderr();
    // Flush retries the change left over from the failed commit, and the listener must hear it
    // just as it would after Commit.
    store->Flush();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(heard, 2) << "the retry that lands is heard once";
    EXPECT_EQ(other.Rows(), (std::map<std::string, std::string>{{"Cash", "0|integer|2"}}));
}
