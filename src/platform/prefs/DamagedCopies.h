#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where a damaged saved-state file goes: beside it, as `<file>.damaged-<date>-<time>` (then `-2`,
// `-3`... when that is taken), together with SQLite's companion files, never replacing anything
// already there. Used by the store, which decides what is damaged and says so.
class DamagedCopies {
public:
    // Files SQLite keeps beside a database; a leftover log would be replayed into a fresh file of
    // the same name, so they move with it.
    static constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

    [[nodiscard]] static std::filesystem::path WithSuffix(const std::filesystem::path& file,
                                                          const std::string& suffix);
    // True for anything at that path, a dangling link included.
    [[nodiscard]] static bool Exists(const std::filesystem::path& file);
    // A damaged-copy name for `file` that neither it nor its companion names are taken under.
    [[nodiscard]] static std::optional<std::filesystem::path> FreeName(const std::filesystem::path& file);
    // Renames `file` and the companions listed in `companionsFound` to a free damaged-copy name and
    // removes companions that appeared since (SQLite's own, made while checking); returns the new
    // name, or nothing with `error`.
    [[nodiscard]] static std::optional<std::filesystem::path> MoveAside(
        const std::filesystem::path& file, const std::vector<std::string>& companionsFound,
        std::string& error);
};
