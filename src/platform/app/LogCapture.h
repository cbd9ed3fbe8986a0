#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Debug.h"

// Keeps every entry it is given; tests read it back.
class LogCapture {
public:
    [[nodiscard]] Debug::Sink sink();
    [[nodiscard]] const std::vector<LogEntry>& entries() const { return _entries; }
    [[nodiscard]] bool Contains(std::string_view text) const;  // a whole line equal to text
    [[nodiscard]] bool ContainsSubstring(std::string_view text) const;
    [[nodiscard]] size_t Count(std::string_view text) const;  // lines equal to text
    [[nodiscard]] std::vector<std::string> lines() const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
};
