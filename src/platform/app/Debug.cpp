#include "platform/app/Debug.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/engine/Engine.h"

namespace {
void Emit(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    bool delivered = false;
    if (Engine::HasCurrent()) {
        for (const auto& sink : Engine::Current().logSinks()) {
            sink(entry);
            delivered = true;
        }
    }
    if (level != LogLevel::Info && !(Engine::HasCurrent() && Engine::Current().quietStderr()))
        std::cerr << (level == LogLevel::Error ? "error: " : "warning: ") << entry.text << '\n';
    (void)delivered;
}
}  // namespace

void Debug::Log(std::string_view text) { Emit(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Emit(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Emit(LogLevel::Error, text); }

Debug::Sink Debug::StdoutSink() {
    return [](const LogEntry& e) {
        std::fwrite(e.text.data(), 1, e.text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
}

Debug::Sink LogCapture::sink() {
    return [this](const LogEntry& e) { _entries.push_back(e); };
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsSubstring(std::string_view text) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

size_t LogCapture::Count(std::string_view text) const {
    return std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.text == text; });
}

std::vector<std::string> LogCapture::lines() const {
    std::vector<std::string> out;
    for (const auto& e : _entries) out.push_back(e.text);
    return out;
}
