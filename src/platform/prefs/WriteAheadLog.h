#pragma once

#include <filesystem>
#include <string>

// SQLite's write-ahead log beside the saved state, read as SQLite would before replaying it. SQLite
// drops a log whose header or first frame does not check out, silently, with whatever committed
// changes lived only in it; the store asks first so it can keep a copy and say so.
class WriteAheadLog {
public:
    // Why SQLite would drop this log although it may hold committed changes. Empty when it would
    // replay it, and when the log holds nothing that was ever committed (SQLite then starts it
    // afresh): it is missing, empty or shorter than its header; its header or its first frame was
    // half written by a kill, with no later frame of that round after it; or the first frame is
    // still the one from before the last checkpoint restarted the log.
    [[nodiscard]] static std::string Damage(const std::filesystem::path& log);
};
