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
// Disk trouble never throws: a file that cannot be used is moved aside and reported, a failed commit keeps
// its changes pending for the next one and is reported through the warning sink.
class PreferenceStore {
public:
    using WarningSink = std::function<void(const std::string&)>;

    // Opens (creating the directory and the file if needed) <dataDir>/prefs.sqlite3 and loads every key.
    // Never returns null. A file that cannot be opened, is not a database, fails its integrity check or holds
    // rows this store cannot read is renamed to prefs.sqlite3.damaged-<YYYYmmdd-HHMMSS> (with its -wal/-shm
    // files; a suffix is added if that name is taken), reported on stderr and to `warn`, and the store starts
    // empty. A file another program keeps locked is left alone and the store starts empty; a file that can
    // be read but not written is loaded. In both cases nothing is saved this session. `warn` is also called
    // when a commit fails, so it must outlive the store.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& dataDir, WarningSink warn = {});
    // A store with no file behind it: Commit and Flush only clear the pending changes.
    static std::unique_ptr<PreferenceStore> InMemory();
    // Commits pending changes and closes the file.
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
    // True while some change has not yet been committed (or its commit failed).
    [[nodiscard]] bool HasPendingChanges() const;
    // Writes every change since the last successful commit in one transaction. Called at the end of a frame.
    void Commit();
    // Commits at once and makes everything committed so far durable on disk.
    void Flush();
    // The database file; empty for an in-memory store.
    [[nodiscard]] const std::filesystem::path& path() const;

private:
    struct Value {
        PrefType type = PrefType::Int;
        int32_t intValue = 0;
        float floatValue = 0.f;
        std::string textValue;
    };
    enum class OpenResult { Ok, Damaged, Busy };

    PreferenceStore() = default;
    OpenResult LoadFile(std::string& reason);
    [[nodiscard]] bool OpenForWriting(std::string& error);
    void CloseFile();
    [[nodiscard]] std::optional<std::filesystem::path> MoveDamagedFileAside(
        const std::vector<std::string>& companionsFound, std::string& error) const;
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
};
