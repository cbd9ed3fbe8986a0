/*
 * Finds the player's folders from the environment and creates them on request. Each kind of folder
 * starts from its own variable, falls back to a path under HOME, and gets the game's name
 * appended. An empty path passes through these steps as the sign that no folder is available.
 */
#include "app/UserDirs.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

namespace {

const char* AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : nullptr;
}

// An empty base stays empty; appending to it would give the relative path "hoopshot" in the
// current folder.
std::filesystem::path Game(const std::filesystem::path& base) {
    return base.empty() ? base : base / "hoopshot";
}

}  // namespace

std::filesystem::path UserDirs::Base(const char* variable, const char* homeDefault) {
    if (const char* value = AbsoluteVariable(variable)) return value;
    if (const char* home = AbsoluteVariable("HOME")) return std::filesystem::path(home) / homeDefault;
    return {};
}

std::filesystem::path UserDirs::Data() {
    return Game(Base("XDG_DATA_HOME", ".local/share"));
}

std::filesystem::path UserDirs::Config() {
    return Game(Base("XDG_CONFIG_HOME", ".config"));
}

std::filesystem::path UserDirs::State() {
    return Game(Base("XDG_STATE_HOME", ".local/state"));
}

std::string UserDirs::NoFolderMessage(const char* variable) {
    return std::string("neither ") + variable + " nor HOME is set to an absolute path";
}

bool UserDirs::MakePrivate(const std::filesystem::path& dir, std::error_code& ec) {
    ec.clear();
    if (dir.empty()) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    std::filesystem::path partial;
    for (const auto& part : dir) {
        partial /= part;
        // Walks down from the root, so each parent exists before its child. EEXIST is also given
        // for a plain file, hence the directory check after the loop.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            ec = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}
