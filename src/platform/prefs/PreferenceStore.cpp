#include "platform/prefs/PreferenceStore.h"

#include "platform/prefs/DamagedCopies.h"
#include "platform/prefs/WriteAheadLog.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace {
// The browser keeps the data directory in memory and copies it whole into its own storage between
// frames: there is no shared memory for a write-ahead log's index there, and a rollback journal
// leaves a copy taken between commits holding the whole save in its one file.
#ifdef __EMSCRIPTEN__
constexpr char kJournalMode[] = "delete";
#else
constexpr char kJournalMode[] = "wal";
#endif

constexpr const char* kFileName = "prefs.sqlite3";
// An SQLite 3 database starts with these 16 bytes, the closing zero included, so LoadFile compares
// the whole array with memcmp rather than as a string.
constexpr char kSqliteMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                   'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
// ReadDatabase reads the columns by position: 0 is the key, 1 the type, 2 the value. Keep the
// order here and there in step.
constexpr const char* kSelectSql = "SELECT key, type, value FROM prefs";
// Used twice: ReadDatabase prepares it to test the table layout, and WriteChanges runs it for each
// changed key that still has a value.
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
// Long enough to ride out the prefs tool writing a key, short enough not to hang start-up.
constexpr int kOpenBusyTimeoutMs = 500;
// A frame should not stall on a lock; a commit that cannot get it is retried on the next frame.
constexpr int kCommitBusyTimeoutMs = 100;

// How each type is written in the `type` column; part of the file format, never renumber.
constexpr int64_t kStoredInt = 0;
constexpr int64_t kStoredFloat = 1;
constexpr int64_t kStoredText = 2;

// Closes on every return path; closing null does nothing. In ReadDatabase it is declared before
// the statements, so they are destroyed first and the connection is free to close.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

// A failed prepare leaves stmt null, which sqlite3_finalize accepts, so no return path needs its
// own cleanup.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, which is SQLITE_BUSY.
bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The connection's message describes its most recent call, so ask before making another one.
// Without a connection only the generic text for the code is available.
std::string ErrorText(sqlite3* db, int rc) {
    if (db != nullptr) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

// Runs a statement that may return rows and hands back the text of the first column of the first row.
int QueryFirstText(sqlite3* db, const char* sql, std::string& firstText) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    // A row and a clean end both become SQLITE_OK, so callers test one code. A NULL or a missing
    // row gives an empty string, and further rows are not fetched.
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        firstText = text != nullptr ? text : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        firstText.clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

// The length comes from SQLite, so text with a zero byte inside survives whole. Fetch the text
// before its length: the first call may convert the value and so change the byte count. NULL
// becomes an empty string.
std::string ColumnString(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : "";
}

// Why a write failed, in the player's terms where the cause is the disk. SQLite reports a disk without
// room as SQLITE_FULL and a refused write past the file-size limit as SQLITE_IOERR_WRITE.
std::string WriteErrorText(sqlite3* db, int rc) {
    // The extended code is needed because SQLITE_IOERR_WRITE is 778, and its low byte, 10, is
    // shared by all I/O errors.
    const int code = db != nullptr ? sqlite3_extended_errcode(db) : rc;
    const int sys = db != nullptr ? sqlite3_system_errno(db) : 0;
    if ((code & 0xff) == SQLITE_FULL || sys == ENOSPC || sys == EDQUOT) return "the disk is full";
    if (code == SQLITE_IOERR_WRITE || sys == EFBIG)
        return "the disk refused the write: it is full or the file-size limit is reached";
    return ErrorText(db, rc);
}

// A read-only connection string; `immutable` also keeps SQLite from creating -wal/-shm files, which is
// only right while no program has the file open (neither of them exists then).
std::string ReadOnlyUri(const std::filesystem::path& file, bool immutable) {
    std::string uri = "file://";
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    for (const char c : (ec ? file : absolute).string()) {
        // These three would end the path or start an escape inside a URI: "/a/50%?" becomes
        // "/a/50%25%3F". The buffer holds the percent sign, two hex digits and the closing zero.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += "?mode=ro";
    if (immutable) uri += "&immutable=1";
    return uri;
}

// Whether this process may write into `dir` and to `file` (which need not exist); says why not.
bool MayWrite(const std::filesystem::path& dir, const std::filesystem::path& file, std::string& whyNot) {
    // SQLite creates the database, its log and its index in this directory, so write permission on
    // the file alone is not enough; X_OK is needed to reach names inside it.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        whyNot = "the data directory " + dir.string() + " cannot be written: " + std::strerror(errno);
        return false;
    }
    // A missing file is fine here, because the directory check above already covers creating it.
    if (::access(file.c_str(), W_OK) != 0 && errno != ENOENT) {
        whyNot = file.string() + " cannot be written: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& dataDir, WarningSink warn,
                                                       Access access) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->_warn = std::move(warn);
    store->_path = dataDir / kFileName;
    const bool readOnlyAccess = access == Access::ReadOnly;
    if (!store->PrepareDataDirectory(dataDir, readOnlyAccess)) return store;

    // Reading a WAL database creates its -wal/-shm files; those are ours to remove, the others move with it.
    std::vector<std::string> companionsFound;
    for (const char* suffix : DamagedCopies::kCompanionSuffixes) {
        if (DamagedCopies::Exists(DamagedCopies::WithSuffix(store->_path, suffix)))
            companionsFound.emplace_back(suffix);
    }
    std::string whyReadOnly;
    const bool mayWrite = !readOnlyAccess && MayWrite(dataDir, store->_path, whyReadOnly);

    std::string reason;
    const OpenResult loaded = store->LoadFile(!mayWrite, reason);
    if (!store->AcceptLoadResult(loaded, reason, readOnlyAccess, mayWrite, companionsFound)) return store;
    if (!readOnlyAccess) store->StartSaving(mayWrite, whyReadOnly);
    return store;
}

bool PreferenceStore::PrepareDataDirectory(const std::filesystem::path& dataDir, bool readOnlyAccess) {
    std::error_code ec;
    if (readOnlyAccess) {
        const auto status = std::filesystem::status(dataDir, ec);
        if (ec && status.type() != std::filesystem::file_type::not_found) {
            _loaded = false;
            Warn("Saved state: cannot examine the data directory " + dataDir.string() + " (" + ec.message() +
                 ").");
            return false;
        }
        return std::filesystem::exists(status);  // nothing saved yet when it is missing
    }
    // A folder made for the saved state is the player's alone (0700), as the XDG rules ask.
    if (std::filesystem::create_directories(dataDir, ec))
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all, ec);
    if (ec) {
        Warn("Saved state: cannot create the data directory " + dataDir.string() + " (" + ec.message() +
             "); nothing will be saved this session.");
        return false;
    }
    return true;
}

bool PreferenceStore::AcceptLoadResult(OpenResult result, const std::string& reason, bool readOnlyAccess,
                                       bool mayWrite, const std::vector<std::string>& companionsFound) {
    const std::string path = _path.string();
    // What happens to the saved state when it cannot be used, as the end of a warning.
    const std::string leftAlone =
        readOnlyAccess ? "it was left untouched."
                       : "it was left untouched, the saved state starts empty and nothing will be saved this "
                         "session.";
    switch (result) {
        case OpenResult::Ok:
            // Only reading so far, and readers leave the log as it is: it can still be copied whole.
            if (DamagedCopies::Exists(_path)) KeepDamagedLog(mayWrite);
            return true;
        case OpenResult::Busy:
            _loaded = false;
            Warn("Saved state: " + path + " is locked by another program (" + reason + "); " + leftAlone);
            return false;
        case OpenResult::Unreadable:
        case OpenResult::CheckFailed:
            _loaded = false;
            Warn("Saved state: " + path + " cannot be read (" + reason + "); " + leftAlone);
            return false;
        case OpenResult::Damaged:
            _loaded = false;
            if (!mayWrite) {
                Warn("Saved state: " + path + " cannot be used (" + reason + "); " + leftAlone);
                return false;
            }
            return MoveDamagedFileAside(reason, companionsFound, leftAlone);
    }
    return true;
}

bool PreferenceStore::MoveDamagedFileAside(const std::string& reason,
                                           const std::vector<std::string>& companionsFound,
                                           const std::string& leftAlone) {
    const std::string path = _path.string();
    std::string moveError;
    const auto movedTo = DamagedCopies::MoveAside(_path, companionsFound, moveError);
    if (!movedTo) {
        Warn("Saved state: " + path + " cannot be used (" + reason + ") and could not be moved aside (" +
             moveError + "); " + leftAlone);
        return false;
    }
    Warn("Saved state: " + path + " cannot be used (" + reason + "). It was moved to " + movedTo->string() +
         "; the saved state starts empty.");
    return true;
}

void PreferenceStore::StartSaving(bool mayWrite, const std::string& whyReadOnly) {
    if (!mayWrite) {
        // Nothing may change in a place the player made read-only: no log, no lock file, no new table.
        Warn("Saved state: " + whyReadOnly +
             "; the saved state was loaded read-only and nothing will be saved this session.");
        return;
    }
    std::string error;
    if (!OpenForWriting(error)) {
        CloseFile();
        Warn("Saved state: cannot write to " + _path.string() + " (" + error +
             "); the saved state was loaded but nothing will be saved this session.");
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

PreferenceStore::~PreferenceStore() {
    Commit();
    // Commit drops the marks both on success and when there is no file, so marks that remain
    // beside an open connection mean the write failed. CloseFile has to come last because Commit
    // needs the statements.
    if (_db != nullptr && HasPendingChanges())
        Warn("Saved state: the last changes could not be saved to " + _path.string() + " and are lost.");
    CloseFile();
}

PreferenceStore::OpenResult PreferenceStore::LoadFile(bool readOnly, std::string& reason) {
    _values.clear();
    std::error_code ec;
    const auto status = std::filesystem::status(_path, ec);
    if (ec && status.type() != std::filesystem::file_type::not_found) {
        reason = ec.message();
        return OpenResult::Unreadable;
    }
    if (!std::filesystem::exists(status)) return OpenResult::Ok;

    // Random bytes are caught before SQLite sees the file: it might replay or delete a stray -wal beside it.
    if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(_path, ec) > 0) {
        char header[16] = {};
        std::FILE* file = std::fopen(_path.c_str(), "rb");
        const size_t got = file != nullptr ? std::fread(header, 1, sizeof header, file) : 0;
        if (file != nullptr) std::fclose(file);
        if (file != nullptr &&
            (got != sizeof header || std::memcmp(header, kSqliteMagic, sizeof header) != 0)) {
            reason = "not an SQLite database";
            return OpenResult::Damaged;
        }
    }

    if (!readOnly) {
        const OpenResult checked = ReadDatabase(_path.string(), SQLITE_OPEN_READONLY, reason);
        if (checked != OpenResult::CheckFailed) return checked;
        // The read-only check could not run: a rollback journal left by a kill needs rolling back, or
        // there is no room for the log's index. A writing connection opens the file as SQLite itself
        // would: it rolls the journal back and keeps the log's index in its own memory.
        std::string writerReason;
        const OpenResult opened = ReadDatabase(_path.string(), SQLITE_OPEN_READWRITE, writerReason);
        if (opened != OpenResult::CheckFailed) {
            if (opened != OpenResult::Ok) reason = writerReason;
            return opened;
        }
        return ReadPrivateCopy(reason);
    }
    // Where nothing may be written, SQLite must not create the -wal/-shm files either, nor may it
    // ignore a rollback journal that the next writer would roll back.
    bool besideFiles = false;
    for (const char* suffix : DamagedCopies::kCompanionSuffixes)
        besideFiles = besideFiles || DamagedCopies::Exists(DamagedCopies::WithSuffix(_path, suffix));
    const OpenResult result =
        ReadDatabase(ReadOnlyUri(_path, !besideFiles), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, reason);
    if (result != OpenResult::CheckFailed) return result;
    // A log without its index (-shm), or a journal to roll back, needs a write that is not allowed here:
    // the database and its side files are read from a private copy instead.
    return ReadPrivateCopy(reason);
}

PreferenceStore::OpenResult PreferenceStore::ReadPrivateCopy(std::string& reason) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "hoopshot-prefs-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) return OpenResult::Unreadable;
    const std::filesystem::path copyDir(pattern.c_str());
    const std::filesystem::path copy = copyDir / kFileName;
    OpenResult copied = OpenResult::Unreadable;
    bool whole = std::filesystem::copy_file(_path, copy, ec);
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::filesystem::path side = DamagedCopies::WithSuffix(_path, suffix);
        if (whole && DamagedCopies::Exists(side))
            whole = std::filesystem::copy_file(side, DamagedCopies::WithSuffix(copy, suffix), ec);
    }
    if (whole) {
        std::string copyReason;
        copied = ReadDatabase(copy.string(), SQLITE_OPEN_READWRITE, copyReason);
        if (copied != OpenResult::Ok) reason = copyReason;
    } else {
        reason += "; no private copy could be made: " + ec.message();
    }
    std::filesystem::remove_all(copyDir, ec);
    // A copy that cannot be checked either leaves the save unread, never counted as damaged.
    return copied == OpenResult::CheckFailed ? OpenResult::Unreadable : copied;
}

PreferenceStore::OpenResult PreferenceStore::ReadDatabase(const std::string& name, int flags,
                                                          std::string& reason) {
    // A read-only connection never checkpoints, rewrites or deletes anything: a file that turns out to be
    // damaged is moved aside exactly as it was found. A writing one changes only what SQLite itself would
    // on opening the file (a hot journal rolled back).
    Connection check;
    OpenResult result = OpenCheckConnection(name, flags, check.db, reason);
    if (result != OpenResult::Ok) return result;
    bool hasTable = false;
    result = CheckFileContents(check.db, hasTable, reason);
    if (result != OpenResult::Ok || !hasTable) return result;
    return ReadRows(check.db, reason);
}

PreferenceStore::OpenResult PreferenceStore::CheckFailure(sqlite3* db, int rc, std::string& reason) {
    reason = ErrorText(db, rc);
    if (IsBusy(rc)) return OpenResult::Busy;
    // Only what SQLite found wrong in the file is damage; a check that could not run (no room, no
    // write access for a side file, a journal it may not roll back) says nothing about the save.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenResult::Damaged
                                                                 : OpenResult::CheckFailed;
}

PreferenceStore::OpenResult PreferenceStore::OpenCheckConnection(const std::string& name, int flags,
                                                                 sqlite3*& db, std::string& reason) {
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return CheckFailure(db, rc, reason);
    sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
    if ((flags & SQLITE_OPEN_READWRITE) != 0) {
        // A writing check holds the file alone, so a log's index lives in its memory (no -shm to make),
        // and leaves the log as it found it: a damaged file must move aside exactly as it was.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if ((rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return CheckFailure(db, rc, reason);
    }
    return OpenResult::Ok;
}

PreferenceStore::OpenResult PreferenceStore::CheckFileContents(sqlite3* db, bool& hasTable,
                                                               std::string& reason) {
    std::string verdict;
    int rc = QueryFirstText(db, "PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK) return CheckFailure(db, rc, reason);
    if (verdict != "ok") {
        reason = "integrity check failed: " + verdict;
        return OpenResult::Damaged;
    }

    std::string count;
    rc = QueryFirstText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                        count);
    if (rc != SQLITE_OK) return CheckFailure(db, rc, reason);
    hasTable = count != "0";
    if (hasTable) return OpenResult::Ok;
    // A database holding something else is not ours to add a table to.
    if ((rc = QueryFirstText(db, "SELECT count(*) FROM sqlite_schema", count)) != SQLITE_OK)
        return CheckFailure(db, rc, reason);
    if (count != "0") {
        reason = "the database holds other tables but no preference table";
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

PreferenceStore::OpenResult PreferenceStore::ReadRows(sqlite3* db, std::string& reason) {
    // Preparing the upsert doubles as the layout check: it needs `key` to be unique.
    Statement layout;
    int rc = sqlite3_prepare_v2(db, kUpsertSql, -1, &layout.stmt, nullptr);
    if (rc != SQLITE_OK) {
        CheckFailure(db, rc, reason);
        reason = "unexpected preference table layout: " + reason;
        return OpenResult::Damaged;
    }
    Statement select;
    if ((rc = sqlite3_prepare_v2(db, kSelectSql, -1, &select.stmt, nullptr)) != SQLITE_OK)
        return CheckFailure(db, rc, reason);

    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        std::string key;
        Value value;
        if (!ReadRow(select.stmt, key, value, reason)) {
            _values.clear();
            return OpenResult::Damaged;
        }
        _values.insert_or_assign(std::move(key), std::move(value));
    }
    if (rc != SQLITE_DONE) {
        _values.clear();
        return CheckFailure(db, rc, reason);
    }
    return OpenResult::Ok;
}

bool PreferenceStore::ReadRow(sqlite3_stmt* row, std::string& key, Value& value, std::string& reason) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        reason = "a row has no text key or no type";
        return false;
    }
    key = ColumnString(row, 0);
    const int64_t storedType = sqlite3_column_int64(row, 1);
    const int valueType = sqlite3_column_type(row, 2);

    bool readable = false;
    if (storedType == kStoredInt && valueType == SQLITE_INTEGER) {
        const int64_t v = sqlite3_column_int64(row, 2);
        readable = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        value.type = PrefType::Int;
        value.intValue = static_cast<int32_t>(v);
    } else if (storedType == kStoredFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_NULL)) {
        // SQLite stores a bound NaN as NULL.
        readable = true;
        value.type = PrefType::Float;
        value.floatValue = valueType == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                    : static_cast<float>(sqlite3_column_double(row, 2));
    } else if (storedType == kStoredText && valueType == SQLITE_TEXT) {
        readable = true;
        value.type = PrefType::Text;
        value.textValue = ColumnString(row, 2);
    }
    if (!readable) reason = "the row of key \"" + key + "\" cannot be read";
    return readable;
}

bool PreferenceStore::OpenForWriting(std::string& error) {
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = ErrorText(_db, rc);
        return false;
    }
    sqlite3_busy_timeout(_db, kOpenBusyTimeoutMs);

    std::string mode;
    if ((rc = QueryFirstText(_db, (std::string("PRAGMA journal_mode=") + kJournalMode).c_str(), mode)) !=
        SQLITE_OK) {
        // The log's index is made here: no room for it is a full disk, said as one.
        error = WriteErrorText(_db, rc);
        return false;
    }
    if (mode != kJournalMode) {
        // Still safe (every commit is one transaction), just slower; some file systems refuse WAL.
        Warn("Saved state: " + _path.string() + " runs in journal mode '" + mode + "' instead of " +
             kJournalMode + ".");
    }
    const std::string logLimits = "PRAGMA wal_autocheckpoint=" + std::to_string(kLogCheckpointPages) +
                                  ";PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit) + ";";
    const std::string setup =
        "PRAGMA synchronous=NORMAL;" + logLimits +
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
        "WITHOUT ROWID;";
    if ((rc = sqlite3_exec(_db, setup.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
        error = WriteErrorText(_db, rc);
        return false;
    }

    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&_upsert, kUpsertSql},
        {&_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM prefs"},
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
        {&_rollback, "ROLLBACK"},
    };
    for (const auto& s : statements) {
        if ((rc = sqlite3_prepare_v3(_db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr)) !=
            SQLITE_OK) {
            error = ErrorText(_db, rc);
            return false;
        }
    }
    sqlite3_busy_timeout(_db, kCommitBusyTimeoutMs);
    return true;
}

// Statements go before the connection, which SQLite would otherwise keep alive until the last of
// them is finalized. Null members are harmless, so this also works after a partial opening or for
// a store without a file.
void PreferenceStore::CloseFile() {
    for (sqlite3_stmt** stmt : {&_upsert, &_delete, &_deleteAll, &_begin, &_commit, &_rollback}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

// Has to run before OpenForWriting, because a writable connection may reset the log and the bytes
// to be copied would be gone. The loaded values stay in use; only _loaded turns false, to show
// that they may be incomplete.
void PreferenceStore::KeepDamagedLog(bool mayCopy) {
    const std::filesystem::path log = DamagedCopies::WithSuffix(_path, "-wal");
    const std::string damage = WriteAheadLog::Damage(log);
    if (damage.empty()) return;
    _loaded = false;
    const std::string found =
        "Saved state: the write-ahead log " + log.string() + " is damaged (" + damage +
        ") and SQLite will not replay it: the changes that lived only in it are missing";
    if (!mayCopy) {
        Warn(found + ". It was left untouched.");
        return;
    }
    // This text stands if the first round already finds no free name; a failed copy replaces it.
    std::string error = "every name for the damaged copy is taken";
    // A few rounds, in case another program takes the chosen name between the check and the copy.
    for (int round = 0; round < 3; ++round) {
        const auto base = DamagedCopies::FreeName(_path);
        if (!base) break;
        const std::filesystem::path copy = DamagedCopies::WithSuffix(*base, "-wal");
        std::error_code ec;
        // With copy_options::none an existing target is an error, so a file that appeared since
        // FreeName looked is not overwritten.
        if (std::filesystem::copy_file(log, copy, std::filesystem::copy_options::none, ec)) {
            Warn(found + ". A copy was kept as " + copy.string() + ".");
            return;
        }
        error = ec.message();
        // Only a taken name is worth another round; a full disk or a missing permission would fail
        // the same way again.
        if (ec != std::errc::file_exists) break;
    }
    Warn(found + ". No copy could be kept (" + error + ").");
}

// The type has to match exactly, with no conversion: after SetFloat("k", 2) GetInt("k", 7) returns
// 7.
int32_t PreferenceStore::GetInt(const std::string& key, int32_t def) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.type == PrefType::Int ? it->second.intValue : def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.type == PrefType::Float ? it->second.floatValue : def;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.type == PrefType::Text ? it->second.textValue : def;
}

void PreferenceStore::SetInt(const std::string& key, int32_t v) {
    Set(key, Value{PrefType::Int, v, 0.f, {}});
}

void PreferenceStore::SetFloat(const std::string& key, float v) {
    Set(key, Value{PrefType::Float, 0, v, {}});
}

void PreferenceStore::SetString(const std::string& key, const std::string& v) {
    Set(key, Value{PrefType::Text, 0, 0.f, v});
}

void PreferenceStore::Set(const std::string& key, Value value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        const Value& old = it->second;
        bool same = old.type == value.type;
        if (same && value.type == PrefType::Int) same = old.intValue == value.intValue;
        // Bitwise, so that NaN equals itself and -0 differs from 0.
        if (same && value.type == PrefType::Float)
            same = std::memcmp(&old.floatValue, &value.floatValue, sizeof(float)) == 0;
        if (same && value.type == PrefType::Text) same = old.textValue == value.textValue;
        // Game code rewrites the same value every frame; leave those out of the next commit.
        if (same) return;
        it->second = std::move(value);
    } else {
        _values.emplace(key, std::move(value));
    }
    _dirtyKeys.insert(key);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // A key that is marked but absent from _values is how WriteChanges recognises a deletion.
    // Deleting an unknown key leaves no mark.
    if (_values.erase(key) > 0) _dirtyKeys.insert(key);
}

void PreferenceStore::DeleteAll() {
    if (_values.empty() && _dirtyKeys.empty() && !_deleteAllPending) return;
    _values.clear();
    // Earlier marks can go, because emptying the table covers them. Keys set after this are marked
    // anew and written after the deletion.
    _dirtyKeys.clear();
    _deleteAllPending = true;
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(_values.size());
    for (const auto& [key, v] : _values)
        entries.push_back({key, v.type, v.intValue, v.floatValue, v.textValue});
    // The hash map has no useful order of its own; keys are unique, so comparing them alone fixes
    // the result.
    std::sort(entries.begin(), entries.end(),
              [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return entries;
}

std::optional<PrefEntry> PreferenceStore::Find(const std::string& key) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    const Value& v = it->second;
    return PrefEntry{key, v.type, v.intValue, v.floatValue, v.textValue};
}

void PreferenceStore::DiscardPendingChanges() {
    _dirtyKeys.clear();
    _deleteAllPending = false;
}

bool PreferenceStore::HasPendingChanges() const {
    return _deleteAllPending || !_dirtyKeys.empty();
}

void PreferenceStore::Commit() {
    if (!HasPendingChanges()) return;
    if (_db == nullptr) {
        DiscardPendingChanges();
        return;
    }
    std::string error;
    if (WriteChanges(error)) {
        DiscardPendingChanges();
        if (_committed) _committed();
        if (_commitFailing) Warn("Saved state: saving to " + _path.string() + " works again.");
        _commitFailing = false;
        return;
    }
    // Reported once per run of failures: a full disk would otherwise fill the log every frame.
    if (!_commitFailing) {
        Warn("Saved state: could not save to " + _path.string() + " (" + error +
             "); the changes are kept in memory and saving is tried again with every commit.");
    }
    _commitFailing = true;
}

// Leaves the marks alone whatever the outcome; Commit clears them after success, so a failed
// attempt is repeated in full.
bool PreferenceStore::WriteChanges(std::string& error) {
    // The error text is taken before the reset, while the connection still describes the failed
    // step. The reset is needed after failures too, or the statement could not be run again.
    auto run = [&](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) error = WriteErrorText(_db, rc);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    };
    // No transaction is open if this fails, so there is nothing to roll back.
    if (!run(_begin)) return false;

    // The order matters: DeleteAll followed by SetInt("a", 1) must leave exactly the row of "a",
    // which a deletion run after the upserts would remove.
    bool ok = !_deleteAllPending || run(_deleteAll);
    for (auto keyIt = _dirtyKeys.begin(); ok && keyIt != _dirtyKeys.end(); ++keyIt) {
        const std::string& key = *keyIt;
        const auto it = _values.find(key);
        if (it == _values.end()) {
            // SQLITE_STATIC makes SQLite use the string without copying it. That holds because the
            // key lives in _dirtyKeys, which does not change during this loop.
            sqlite3_bind_text64(_delete, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            ok = run(_delete);
            continue;
        }
        const Value& v = it->second;
        sqlite3_bind_text64(_upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        // Bindings survive a reset, so each case sets both the type and the value; otherwise those
        // of the previous key would be written again.
        switch (v.type) {
            case PrefType::Int:
                sqlite3_bind_int64(_upsert, 2, kStoredInt);
                sqlite3_bind_int64(_upsert, 3, v.intValue);
                break;
            case PrefType::Float:
                sqlite3_bind_int64(_upsert, 2, kStoredFloat);
                sqlite3_bind_double(_upsert, 3, v.floatValue);
                break;
            case PrefType::Text:
                sqlite3_bind_int64(_upsert, 2, kStoredText);
                sqlite3_bind_text64(_upsert, 3, v.textValue.data(), v.textValue.size(), SQLITE_STATIC,
                                    SQLITE_UTF8);
                break;
        }
        ok = run(_upsert);
    }
    ok = ok && run(_commit);
    // SQLite ends the transaction itself after some errors, such as a full disk, and ROLLBACK
    // would then fail. Autocommit is 0 only while the transaction is still open.
    if (!ok && sqlite3_get_autocommit(_db) == 0) {
        // A failing rollback would overwrite error through run, and the warning should name the
        // first cause.
        const std::string cause = error;
        run(_rollback);
        error = cause;
    }
    return ok;
}

void PreferenceStore::Flush() {
    Commit();
    if (_db == nullptr) return;
    // With synchronous=NORMAL a commit is not yet synced; a checkpoint syncs the log and then the database.
    const int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A lock held by another connection is not reported as a failure: the committed changes are
    // already in the log, and a later checkpoint can carry them over.
    const bool failed = rc != SQLITE_OK && !IsBusy(rc);
    // Once per run of failures, like a failed commit.
    if (failed && !_syncFailing)
        Warn("Saved state: could not sync " + _path.string() + " to disk (" + WriteErrorText(_db, rc) + ").");
    _syncFailing = failed;
}

// Relies on CloseFile setting _db to null after a failed opening.
bool PreferenceStore::CanSave() const {
    return _db != nullptr;
}

bool PreferenceStore::Loaded() const {
    return _loaded;
}

const std::filesystem::path& PreferenceStore::path() const {
    return _path;
}

void PreferenceStore::Warn(const std::string& message) const {
    std::fprintf(stderr, "%s\n", message.c_str());
    // Calling an empty std::function throws, so a store opened without a sink, or one made by
    // InMemory, stops at stderr.
    if (_warn) _warn(message);
}
