/*
 * Gives a damaged database a free timestamped name and moves it there with its companions.
 * FreeName and MoveAside try the same series of names, and NameFree accepts one only when its
 * suffixed forms are unused too. MoveAside renames the database first and its companions after it,
 * so a failure on the database leaves them all in place.
 */
#include "platform/prefs/DamagedCopies.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* kDamagedInfix = ".damaged-";
constexpr int kMaxNameAttempts = 1000;

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// True when neither `target` nor any of its companion names is taken.
bool NameFree(const std::filesystem::path& target) {
    bool taken = DamagedCopies::Exists(target);
    // A stray companion under the new name would be taken for part of the moved database, so it
    // rules the name out.
    for (const char* suffix : DamagedCopies::kCompanionSuffixes)
        taken = taken || DamagedCopies::Exists(DamagedCopies::WithSuffix(target, suffix));
    return !taken;
}

// Renames without ever replacing an existing file; errno is EEXIST when `to` is taken.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only a kernel or file system without this flag goes on to the fallback; other errors, EEXIST
    // among them, are final.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // The file system cannot rename atomically without replacing; the caller has just checked the name.
    if (DamagedCopies::Exists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::filesystem::path DamagedCopies::WithSuffix(const std::filesystem::path& file,
                                                const std::string& suffix) {
    return std::filesystem::path(file.native() + suffix);
}

bool DamagedCopies::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself, and a failed lookup goes to `ec` instead of
    // throwing.
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

std::optional<std::filesystem::path> DamagedCopies::FreeName(const std::filesystem::path& file) {
    // The time is read once, so attempts differ only in the number: base, base-2, up to base-1000.
    // Nothing reserves the name that is returned.
    const std::string base = file.native() + kDamagedInfix + LocalTimestamp();
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::filesystem::path target(attempt == 1 ? base : base + "-" + std::to_string(attempt));
        if (NameFree(target)) return target;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DamagedCopies::MoveAside(const std::filesystem::path& file,
                                                              const std::vector<std::string>& companionsFound,
                                                              std::string& error) {
    if (!Exists(file)) {
        error = "the file does not exist";
        return std::nullopt;
    }
    const std::string base = file.native() + kDamagedInfix + LocalTimestamp();
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::filesystem::path target(attempt == 1 ? base : base + "-" + std::to_string(attempt));
        if (!NameFree(target)) continue;
        if (!RenameNoReplace(file, target)) {
            // Another program took the name after NameFree looked; the file has not moved, so the
            // next number is tried.
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return std::nullopt;
        }
        for (const char* suffix : DamagedCopies::kCompanionSuffixes) {
            const auto companion = WithSuffix(file, suffix);
            if (!Exists(companion)) continue;
            // With only "-wal" in `companionsFound`, the -wal file is moved and a -shm file is
            // deleted. One that cannot be deleted is moved too.
            if (std::find(companionsFound.begin(), companionsFound.end(), suffix) == companionsFound.end()) {
                std::error_code ec;
                std::filesystem::remove(companion, ec);
                if (!ec) continue;
            }
            if (!RenameNoReplace(companion, WithSuffix(target, suffix))) {
                // The database keeps its new name here, as nothing is moved back, so the message
                // says where it is.
                error = "moved the database to " + target.string() + " but not its " + suffix +
                        " file: " + std::strerror(errno);
                return std::nullopt;
            }
        }
        return target;
    }
    error = "every name for the damaged copy is taken";
    return std::nullopt;
}
