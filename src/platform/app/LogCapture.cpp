/*
 * Collects entries through a sink and answers lookups by scanning what has arrived since the last
 * Clear.
 */
#include "platform/app/LogCapture.h"

#include <algorithm>

Debug::Sink LogCapture::sink() {
    // The lambda keeps a bare pointer to this object, which must outlive it and stay at the same
    // address.
    return [this](const LogEntry& e) { _entries.push_back(e); };
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::ContainsSubstring(std::string_view text) const {
    // An empty text matches as soon as there is one entry.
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
