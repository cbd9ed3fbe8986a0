#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The type a preference key was last written with.
enum class PrefType { Int, Float, Text };

// One stored key and its value; only the field matching `type` is meaningful.
struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    int32_t intValue = 0;
    float floatValue = 0.f;
    std::string textValue;
};

// The game's saved state: a flat map from an exactly compared text key to one 32-bit int, one float or one
// text. Every key is held in memory, so reads never touch the disk. Changes are remembered as pending and
// written to <dataDir>/prefs.sqlite3 (SQLite, WAL, synchronous=NORMAL) by Commit() in a single transaction,
// so the writes of one frame reach the file together or not at all.
//
// A key keeps the type it was last written with; reading it as another type returns the caller's default.
// Disk trouble never throws. Every warning goes to stderr and to the warning sink, once per cause: a file
// that cannot be used is moved aside, a write-ahead log SQLite would not replay is copied aside, a failed
// commit (a full disk, a lock) keeps its changes in memory and pending for the next commit.
class PreferenceStore {
public:
    using WarningSink = std::function<void(const std::string&)>;

    // The write-ahead log is folded into the database every kLogCheckpointPages pages (about
    // 800 KB; each fold syncs, so not much more often) and cut back to kLogSizeLimit bytes when
    // it starts over, so a long session's -wal file stays under the limit instead of keeping
    // SQLite's 4 MB high-water mark until exit.
    static constexpr int kLogCheckpointPages = 200;
    static constexpr int64_t kLogSizeLimit = 1024 * 1024;

    // ReadWrite is the game's; ReadOnly never creates, moves, copies or writes anything (a tool that reads).
    enum class Access { ReadWrite, ReadOnly };

    // Opens (creating the directory and the file if needed) <dataDir>/prefs.sqlite3 and loads every key.
    // Never returns null. Only damage moves a file: one that is not a database, that SQLite finds corrupt,
    // fails its integrity check or holds rows this store cannot read is renamed to
    // prefs.sqlite3.damaged-<YYYYmmdd-HHMMSS> (with its -wal/-shm/-journal files; a suffix is added if that
    // name is taken), reported, and the store starts empty. A read check that cannot run (no room for the
    // log's index, a hot journal a reader may not roll back) is no damage: the file is read as SQLite opens
    // it, through a writing connection that rolls the journal back and keeps the log's index in memory, or
    // where nothing may be written from a private copy; a file that still cannot be read is left alone
    // and the store starts empty without saving. A -wal file whose header or first frame is damaged, with
    // committed frames after it (WriteAheadLog), would be dropped by SQLite without a word: it is first
    // copied to prefs.sqlite3.damaged-<YYYYmmdd-HHMMSS>-wal and reported, then the file loads without it. A
    // file another program keeps locked is left alone and the store starts empty. A file that can be read but
    // not written, or lies in a directory that cannot be written, is loaded read-only and never touched
    // (a log whose -shm index is gone is read from a private copy in the temp folder); that is reported
    // once. In both cases nothing is saved this session (CanSave() is false). With Access::ReadOnly nothing
    // is created, moved or copied: damage is only reported, and Loaded() is false. `warn` is also called
    // when a commit fails, so it must outlive the store.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dataDir, WarningSink warn = {},
                                                 Access access = Access::ReadWrite);
    // A store with no file behind it: Commit and Flush only clear the pending changes.
    static std::unique_ptr<PreferenceStore> InMemory();
    // Commits pending changes and closes the file; changes that still cannot be written are reported lost.
    ~PreferenceStore();

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    [[nodiscard]] int32_t GetInt(const std::string& key, int32_t def = 0) const;
    [[nodiscard]] float GetFloat(const std::string& key, float def = 0.f) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int32_t v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    [[nodiscard]] bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key, sorted by its bytes.
    [[nodiscard]] std::vector<PrefEntry> Entries() const;
    [[nodiscard]] std::optional<PrefEntry> Find(const std::string& key) const;
    // Forgets every change not yet committed, so that closing the store does not write them; the values in
    // memory stay as they are. For a caller that gives up after a failed commit.
    void DiscardPendingChanges();
    // True while some change has not yet been committed (or its commit failed).
    [[nodiscard]] bool HasPendingChanges() const;
    // Writes every change since the last successful commit in one transaction. Called at the end of a frame.
    void Commit();
    // Commits at once and makes everything committed so far durable on disk.
    void Flush();
    // Called after each commit that reached the file; the browser build copies the file into the
    // browser's storage there. May be empty.
    void SetCommittedListener(std::function<void()> committed) { _committed = std::move(committed); }
    // True while commits reach the file: false for an in-memory store and for saved state that was loaded
    // read-only, was left alone because another program holds it, or could not be opened for writing.
    [[nodiscard]] bool CanSave() const;
    // True when the saved state on disk (if there was any) was read whole: false when the file was damaged,
    // locked, unreadable, or its write-ahead log was damaged.
    [[nodiscard]] bool Loaded() const;
    // The database file; empty for an in-memory store.
    [[nodiscard]] const std::filesystem::path& path() const;

private:
    struct Value {
        PrefType type = PrefType::Int;
        int32_t intValue = 0;
        float floatValue = 0.f;
        std::string textValue;
    };
    // CheckFailed: the read check could not run (no room, no write access for a side file); never damage.
    enum class OpenResult { Ok, Damaged, Busy, Unreadable, CheckFailed };

    PreferenceStore() = default;
    // Creates the data directory (ReadWrite) or finds it (ReadOnly); false, after any warning, when there
    // is nothing to load.
    [[nodiscard]] bool PrepareDataDirectory(const std::filesystem::path& dataDir, bool readOnlyAccess);
    // Warns about a saved state that cannot be used and moves a damaged one aside where that is allowed;
    // false when the store must stay as it is, with nothing saved this session.
    [[nodiscard]] bool AcceptLoadResult(OpenResult result, const std::string& reason, bool readOnlyAccess,
                                        bool mayWrite, const std::vector<std::string>& companionsFound);
    // Renames the damaged file and the side files in `companionsFound`; false when it could not.
    [[nodiscard]] bool MoveDamagedFileAside(const std::string& reason,
                                            const std::vector<std::string>& companionsFound,
                                            const std::string& leftAlone);
    // Opens the connection commits go through, or warns why nothing will be saved this session.
    void StartSaving(bool mayWrite, const std::string& whyReadOnly);
    OpenResult LoadFile(bool readOnly, std::string& reason);
    // Reads every row through a connection to `name` (a path or, with SQLITE_OPEN_URI, a URI): read-only,
    // or with SQLITE_OPEN_READWRITE a writer that may roll a hot journal back and changes nothing else.
    OpenResult ReadDatabase(const std::string& name, int flags, std::string& reason);
    // Why a check's SQLite call failed with `rc`: a lock, damage SQLite found, or a check that could not run.
    static OpenResult CheckFailure(sqlite3* db, int rc, std::string& reason);
    // Opens the check connection into `db` (closed by the caller, also after a failure).
    static OpenResult OpenCheckConnection(const std::string& name, int flags, sqlite3*& db,
                                          std::string& reason);
    // The integrity check and the schema; `hasTable` says whether there is a preference table to read.
    static OpenResult CheckFileContents(sqlite3* db, bool& hasTable, std::string& reason);
    // Checks the preference table's layout and reads every row into memory; nothing is kept if one fails.
    OpenResult ReadRows(sqlite3* db, std::string& reason);
    // Reads the row `row` stands on; false, with the reason, when it is not a row this store wrote.
    static bool ReadRow(sqlite3_stmt* row, std::string& key, Value& value, std::string& reason);
    // Reads a copy of the database and its side files made in the temp folder.
    OpenResult ReadPrivateCopy(std::string& reason);
    void KeepDamagedLog(bool mayCopy);
    [[nodiscard]] bool OpenForWriting(std::string& error);
    void CloseFile();
    [[nodiscard]] bool WriteChanges(std::string& error);
    void Set(const std::string& key, Value value);
    void Warn(const std::string& message) const;

    std::filesystem::path _path;
    WarningSink _warn;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;

    std::unordered_map<std::string, Value> _values;
    std::unordered_set<std::string> _dirtyKeys;
    bool _deleteAllPending = false;
    bool _commitFailing = false;
    std::function<void()> _committed;
    bool _syncFailing = false;
    bool _loaded = true;
};
