/*
 * All three log calls end in one function, which hands the entry to the engine's sinks first and
 * then decides about stderr.
 */
#include "platform/app/Debug.h"

#include <cstdio>
#include <iostream>

#include "platform/engine/Engine.h"

namespace {
void Emit(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    if (Engine::HasCurrent())
        for (const auto& sink : Engine::Current().logSinks()) sink(entry);
    // With no engine there is no quiet setting to ask, so warnings and errors still print, while
    // Info text goes nowhere.
    if (level != LogLevel::Info && !(Engine::HasCurrent() && Engine::Current().quietStderr()))
        std::cerr << (level == LogLevel::Error ? "error: " : "warning: ") << entry.text << '\n';
}
}  // namespace

void Debug::Log(std::string_view text) {
    Emit(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Emit(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Emit(LogLevel::Error, text);
}

Debug::Sink Debug::StdoutSink() {
    return [](const LogEntry& e) {
        std::fwrite(e.text.data(), 1, e.text.size(), stdout);
        std::fputc('\n', stdout);
        // Flushing per line keeps output current when stdout is a pipe.
        std::fflush(stdout);
    };
}
