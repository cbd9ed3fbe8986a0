/*
 * Loads, saves and adjusts the size, place and fullscreen state of the game's window. The file
 * holds one key=value per line and is taken whole or not at all: one bad line gives the defaults
 * and a warning. Saving writes a second file and renames it over the first. The option and fitting
 * steps return changed copies, so they can be chained without touching the settings they start
 * from.
 */
#include "app/WindowSettings.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "app/UserDirs.h"

namespace {

// Accepts only a whole decimal number: "12a", " 12", an empty text and a value too large for int
// all give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

bool InSizeRange(int v) {
    return v >= WindowSettings::kMinSize && v <= WindowSettings::kMaxSize;
}

// A window position far outside any desktop is a damaged value, not a place to open at.
bool InPositionRange(int v) {
    // Both bounds are exclusive. Negative values are allowed because a screen can lie left of or
    // above the main one.
    return v > -WindowSettings::kMaxSize && v < 4 * WindowSettings::kMaxSize;
}

}  // namespace

std::filesystem::path WindowSettings::DefaultFile() {
    const std::filesystem::path dir = UserDirs::Config();
    return dir.empty() ? dir : dir / "window.conf";
}

WindowSettings WindowSettings::Load(const std::filesystem::path& file, std::string& warning) {
    WindowSettings s;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return s;
    std::ifstream in(file);
    if (!in) {
        warning = "cannot read the window settings " + file.string() + "; using the defaults";
        return {};
    }
    std::string line;
    int number = 0;
    // Returns fresh defaults and not `s`, so values read from earlier lines are dropped too.
    // `number` is captured by reference and names the line being read.
    auto damaged = [&](const std::string& why) {
        warning = "ignoring the damaged window settings " + file.string() + " (line " +
                  std::to_string(number) + ": " + why + "); using the defaults";
        return WindowSettings{};
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) return damaged("expected key=value");
        const std::string key = line.substr(0, eq);
        const std::optional<int> value = ParseInt(std::string_view(line).substr(eq + 1));
        if (!value) return damaged("not a whole number");
        if (key == "width" || key == "height") {
            if (!InSizeRange(*value)) return damaged(key + " out of range");
            (key == "width" ? s.width : s.height) = *value;
        } else if (key == "x" || key == "y") {
            if (!InPositionRange(*value)) return damaged(key + " out of range");
            (key == "x" ? s.x : s.y) = *value;
        } else if (key == "fullscreen") {
            if (*value != 0 && *value != 1) return damaged("fullscreen is 0 or 1");
            s.fullscreen = *value == 1;
        } else {
            return damaged("unknown key " + key);
        }
    }
    return s;
}

bool WindowSettings::Save(const std::filesystem::path& file, std::string& error) const {
    if (file.empty()) {
        error = "nowhere to keep the window settings: " + UserDirs::NoFolderMessage("XDG_CONFIG_HOME");
        return false;
    }
    std::error_code ec;
    // A bare file name has an empty parent path, which MakePrivate refuses.
    if (!UserDirs::MakePrivate(file.parent_path(), ec)) {
        error = "cannot make the folder of the window settings " + file.parent_path().string() + ": " +
                ec.message();
        return false;
    }
    // Kept in the same folder as the real file, so the rename stays on one file system and
    // replaces the old settings in one step; until then they are untouched.
    const std::filesystem::path temp = file.string() + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << "# Hoopshot's window, as it was last left\n";
        out << "width=" << width << "\nheight=" << height << "\n";
        if (x) out << "x=" << *x << "\n";
        if (y) out << "y=" << *y << "\n";
        out << "fullscreen=" << (fullscreen ? 1 : 0) << "\n";
        // Writes are buffered, so a full disk may show only at the flush; the check has to follow
        // it.
        out.flush();
        if (!out) {
            error = "cannot write the window settings " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot replace the window settings " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// Splits at the first 'x': "600x800" gives width 600 and height 800 if both are in range. A second
// 'x' makes the height fail to parse.
std::optional<WindowSettings> WindowSettings::ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = ParseInt(std::string_view(text).substr(0, x));
    const auto h = ParseInt(std::string_view(text).substr(x + 1));
    if (!w || !h || !InSizeRange(*w) || !InSizeRange(*h)) return std::nullopt;
    WindowSettings s;
    s.width = *w;
    s.height = *h;
    return s;
}

WindowSettings WindowSettings::WithOptions(const LaunchOptions& options) const {
    WindowSettings s = *this;
    // One number alone leaves the size as it was. The fullscreen option below can turn the mode on
    // but not off.
    if (options.windowWidth && options.windowHeight) {
        s.width = *options.windowWidth;
        s.height = *options.windowHeight;
    }
    if (options.fullscreen) s.fullscreen = true;
    return s;
}

WindowSettings WindowSettings::FittedTo(const Area& usable) const {
    WindowSettings s = *this;
    const int roomHeight = usable.height - kTitleBarAllowance;
    // A fullscreen window needs no fitting, and a room smaller than kMinSize cannot hold even the
    // smallest window.
    if (s.fullscreen || usable.width < kMinSize || roomHeight < kMinSize) return s;
    const bool tooLarge = s.width > usable.width || s.height > roomHeight;
    if (tooLarge) {
        // The largest portrait 9:16 window in the room: by its height, else by its width.
        int h = roomHeight;
        // With roomHeight 1000, w is 9000 / 16 = 562. If usable.width is only 500, w becomes 500
        // and h is 8000 / 9 = 888; both divisions round down, so the result stays within the room.
        int w = h * 9 / 16;
        if (w > usable.width) {
            w = usable.width;
            h = w * 16 / 9;
        }
        s.width = std::max(w, kMinSize);
        s.height = std::max(h, kMinSize);
    }
    // A remembered place is where the inside was; reopened there, the frame may start there
    // instead: whole means whole either way.
    const bool placed = s.x && s.y;
    const bool whole = placed && *s.x >= usable.x && *s.y - kTitleBarAllowance >= usable.y &&
                       *s.x + s.width <= usable.x + usable.width &&
                       *s.y + s.height + kTitleBarAllowance <= usable.y + usable.height;
    // A place that still fits whole is kept, and an unplaced window that was not too large is not
    // given one. Otherwise the window is centred: a room 1920 wide from 0 and a width of 562 give
    // x = 1358 / 2 = 679.
    if ((placed && !whole) || (!placed && tooLarge)) {
        // The new place is the frame's top-left corner, as the window manager takes it.
        s.x = usable.x + (usable.width - s.width) / 2;
        s.y = usable.y + (roomHeight - s.height) / 2;
    }
    return s;
}
