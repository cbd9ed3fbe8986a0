#pragma once

#include <sqlite3.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A fresh directory under the system temp folder, removed with everything in it.
class PrefsTempDir {
public:
    PrefsTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hoopshot-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~PrefsTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    PrefsTempDir(const PrefsTempDir&) = delete;
    PrefsTempDir& operator=(const PrefsTempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file of `dir` whose name starts with the damaged-copy prefix, by name, with its bytes.
inline std::map<std::string, std::string> DamagedCopies(const std::filesystem::path& dir) {
    std::map<std::string, std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite3.damaged-")) copies[name] = ReadBytes(entry.path());
    }
    return copies;
}

// A second connection to a database file, to look at (or tamper with) what is really on disk.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
    }
    ~RawDb() { sqlite3_close_v2(_db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error != nullptr ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(sql + ": " + message);
        }
    }

    // key -> "<type column>|<storage class of value>|<value as text>"
    std::map<std::string, std::string> Rows() {
        std::map<std::string, std::string> rows;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(_db, "SELECT key, type, typeof(value), CAST(value AS TEXT) FROM prefs", -1,
                               &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(_db));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            auto text = [&](int column) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
                return std::string(t != nullptr ? t : "",
                                   static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
            };
            rows[text(0)] = text(1) + "|" + text(2) + "|" + text(3);
        }
        sqlite3_finalize(stmt);
        return rows;
    }

private:
    sqlite3* _db = nullptr;
};

// Runs `body` in a forked child and returns what it wrote to its pipe, with the child's stderr appended
// under "stderr:". The child runs as the unprivileged user `uid` when the test runs as root (root ignores
// permission bits, so a read-only directory would not be read-only for it). `ok` is false when the child
// could not be started or could not drop its privileges.
struct ChildReport {
    static constexpr int kCannotDropPrivileges = 10;
    bool ok = false;
    bool couldNotDropPrivileges = false;
    std::string out;
    std::string err;
};

inline std::string DrainFd(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(fd);
    return text;
}

template <class Body>
ChildReport RunInChild(Body body, uid_t uid = 0) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) return {};
    if (pipe(errPipe) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        dup2(errPipe[1], 2);
        if (uid != 0 && geteuid() == 0 && (setgid(uid) != 0 || setuid(uid) != 0))
            _exit(ChildReport::kCannotDropPrivileges);
        const std::string report = body();
        if (write(outPipe[1], report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(11);
        _exit(0);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    ChildReport result;
    result.out = DrainFd(outPipe[0]);
    result.err = DrainFd(errPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.couldNotDropPrivileges =
        WIFEXITED(status) && WEXITSTATUS(status) == ChildReport::kCannotDropPrivileges;
    return result;
}

// Every file of `dir` by name, with its bytes.
inline std::map<std::string, std::string> DirectoryFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// Caps the size of every file this process writes (a full disk as SQLite sees it: writes fail with
// EFBIG instead of killing the process), until destroyed.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = _saved;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() { Lift(); }
    void Lift() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _oldHandler);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit _saved{};
    void (*_oldHandler)(int) = SIG_DFL;
};

// A rollback journal as SQLite leaves it when a process dies inside a write: a save in journal mode
// "delete" (the browser's, or a file system that refuses a log) holding Cash 5, avatarName "Ace",
// Day_1 2 and 50 filler texts, and a dying transaction that rewrote Cash and added rows "Extra<n>".
// With `spilled` the transaction outgrew its cache, so changed pages already reached the database.
// Returns false when the journal could not be left.
inline bool LeaveHotJournal(const std::filesystem::path& dir, bool spilled) {
    const std::filesystem::path file = dir / "prefs.sqlite3";
    {
        RawDb raw(file);
        raw.Exec("PRAGMA journal_mode=delete");
        raw.Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
        raw.Exec("INSERT INTO prefs VALUES('Cash', 0, 5), ('avatarName', 2, 'Ace'), ('Day_1', 0, 2)");
        for (int i = 0; i < 50; ++i)
            raw.Exec("INSERT INTO prefs VALUES('Filler" + std::to_string(i) + "', 2, '" +
                     std::string(200, 'f') + "')");
    }
    const ChildReport child = RunInChild([&]() -> std::string {
        RawDb raw(file);
        if (spilled) raw.Exec("PRAGMA cache_size=2");
        raw.Exec("BEGIN IMMEDIATE");
        raw.Exec("UPDATE prefs SET value = 99999 WHERE key = 'Cash'");
        for (int i = 0; i < (spilled ? 400 : 1); ++i)
            raw.Exec("INSERT INTO prefs VALUES('Extra" + std::to_string(i) + "', 2, '" +
                     std::string(300, 'e') + "')");
        _exit(0);  // dies inside the transaction
    });
    std::error_code ec;
    return child.ok && std::filesystem::file_size(dir / "prefs.sqlite3-journal", ec) > 0 && !ec;
}
