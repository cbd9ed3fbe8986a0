#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/LaunchOptions.h"

// How the player left the game's window: its size, position and whether it was full screen.
// Kept in a small text file of `key=value` lines under the user's configuration directory,
// apart from the saved game, which it never touches. A file that cannot be read back whole
// is ignored with a warning and the defaults are used; it is replaced at the next save.
struct WindowSettings {
    static constexpr int kMinSize = 64;
    static constexpr int kMaxSize = 16384;

    int width = 540;
    int height = 960;
    std::optional<int> x;  // empty: the window manager places the window
    std::optional<int> y;
    bool fullscreen = false;

    // `$XDG_CONFIG_HOME/hoopshot/window.conf`, else `~/.config/hoopshot/window.conf` (UserDirs);
    // empty when neither variable is usable.
    [[nodiscard]] static std::filesystem::path DefaultFile();

    // The settings in `file`; the defaults when it does not exist or is empty. A damaged file
    // gives the defaults and sets `warning`.
    [[nodiscard]] static WindowSettings Load(const std::filesystem::path& file, std::string& warning);
    // Writes the file whole (a new file renamed over the old one), making its folders 0700;
    // false with `error` on failure or an empty `file`.
    bool Save(const std::filesystem::path& file, std::string& error) const;

    // These settings with the command line's --window size and --fullscreen over them.
    [[nodiscard]] WindowSettings WithOptions(const LaunchOptions& options) const;

    // A part of the desktop, in window-manager coordinates.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Room kept for the title bar and borders the window manager adds around the window's inside.
    static constexpr int kTitleBarAllowance = 40;
    // These settings made to open whole on a display whose usable area (the desktop less its
    // panels) is `usable`: a window that is too large for it becomes the largest 9:16 window that
    // fits with its title bar, one that is partly off it (or has no place yet and had to shrink) is
    // centred in it, its place then the top-left corner of its frame (as X11 window managers place
    // a new window); a window that fits where it is stays as it is, and full screen needs nothing.
    // An empty area changes nothing.
    [[nodiscard]] WindowSettings FittedTo(const Area& usable) const;

    // "WxH" with both inside kMinSize..kMaxSize, as --window takes it.
    [[nodiscard]] static std::optional<WindowSettings> ParseSize(const std::string& text);

    bool operator==(const WindowSettings&) const = default;
};
