#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// POSIX zone rules, so the tests need no time zone database.
inline constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
inline constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* kKolkata = "IST-5:30";
inline constexpr const char* kUtc = "UTC0";

// Switches the C library's local time zone for the lifetime of the object and puts the previous
// TZ (or its absence) back afterwards.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        Use(zone);
    }
    ~LocalTimeZone() {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

    // Moves to another zone within the same test; the destructor still restores the original.
    void Use(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

// Readable values in assertion messages.
inline void PrintTo(const DateTime& time, std::ostream* out) {
    *out << time.ToString() << " (" << time.Ticks() << " ticks)";
}
inline void PrintTo(const TimeSpan& span, std::ostream* out) {
    *out << span.ToString();
}
