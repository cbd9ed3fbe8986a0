#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The debug log. Game code logs plain text lines; each goes to every sink of the current
// engine exactly as given (no prefix, no timestamp). Warnings and errors also reach stderr.
enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // A sink that prints each entry's text on its own line of stdout (the --log option).
    static Sink StdoutSink();
};

// Keeps every entry it is given; tests read it back.
class LogCapture {
public:
    [[nodiscard]] Debug::Sink sink();
    [[nodiscard]] const std::vector<LogEntry>& entries() const { return _entries; }
    [[nodiscard]] bool Contains(std::string_view text) const;      // a whole line equal to text
    [[nodiscard]] bool ContainsSubstring(std::string_view text) const;
    [[nodiscard]] size_t Count(std::string_view text) const;        // lines equal to text
    [[nodiscard]] std::vector<std::string> lines() const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
};
