#pragma once

#include <filesystem>
#include <string>

#include "platform/app/Debug.h"

// Writes a short report when the windowed game dies of a fatal signal (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT): the version, the signal, the last log lines and a backtrace, into
// `<dir>/crash-<unix seconds>-<pid>.txt`, and says where on stderr. Nothing is sent anywhere.
// Then the signal takes its default course (the process still dies with it, core dump included).
// Wiring: Install once per process before the first frame; add LogSink() to the engine so the
// report has the log. The handler only uses memory prepared by Install.
class CrashReporter {
public:
    static constexpr int kLogLines = 50;
    static constexpr int kLineBytes = 240;  // a longer log line is cut in the report

    // `$XDG_STATE_HOME/hoopshot/crashes`, else `~/.local/state/hoopshot/crashes` (UserDirs); empty
    // when neither variable is usable, and then a crash only says so on stderr.
    [[nodiscard]] static std::filesystem::path DefaultDirectory();

    static void Install(const std::filesystem::path& directory, const std::string& version);
    // Keeps the most recent kLogLines entries for the report.
    [[nodiscard]] static Debug::Sink LogSink();
};
