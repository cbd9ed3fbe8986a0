#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// The player's folders by the XDG Base Directory rules: the saved game under $XDG_DATA_HOME, the
// window settings under $XDG_CONFIG_HOME, crash reports under $XDG_STATE_HOME. A variable that is
// unset, empty or not an absolute path is ignored and $HOME's default is used; with no absolute
// HOME either there is no folder at all (never the current one).
struct UserDirs {
    // The absolute `$variable`, else `$HOME/homeDefault`; empty when neither is usable.
    [[nodiscard]] static std::filesystem::path Base(const char* variable, const char* homeDefault);
    // `Base(...) / "hoopshot"` for each kind; empty when there is no base.
    [[nodiscard]] static std::filesystem::path Data();
    [[nodiscard]] static std::filesystem::path Config();
    [[nodiscard]] static std::filesystem::path State();

    // What the error says when a folder is needed and there is none: which variables to set.
    [[nodiscard]] static std::string NoFolderMessage(const char* variable);

    // Makes `dir` and its missing parents, each readable by the player only (0700), as the XDG
    // rules ask; folders that exist keep their mode. False with `ec` on failure.
    static bool MakePrivate(const std::filesystem::path& dir, std::error_code& ec);
};
