#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// One line of the debug log, as a sink receives it.
struct LogEntry {
    LogLevel level;
    std::string text;
};

// The debug log. Game code logs plain text lines; each goes to every sink of the current
// engine exactly as given (no prefix, no timestamp). Warnings and errors also reach stderr.
class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // A sink that prints each entry's text on its own line of stdout (the --log option).
    static Sink StdoutSink();
};
