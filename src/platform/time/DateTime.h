#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

// A local wall-clock date-time: 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar, in the local time of the C library's time zone (TZ). It carries no offset:
// arithmetic and comparison work on the wall-clock ticks, and the zone is consulted only when a value
// is converted to or from a UTC moment (FromUtcTicks, ToUtcTicks, the binary form).
//
// The calendar range is 0001-01-01 to 9999-12-31 23:59:59.9999999. Arithmetic does not clamp; values
// outside the range still have well-defined components, but the binary form and text parsing only
// produce values inside it.
//
// Local to UTC: the offset is the one in force at that wall-clock moment. A wall-clock time that a
// daylight-saving change skips or repeats is taken as standard time, so the first pass through a
// repeated hour converts one hour late. UTC to local always uses the offset in force at that UTC moment.
// Offsets come from the C library: a zone name (TZ=Europe/Berlin) carries the zone's history, while a
// POSIX rule (TZ=CET-1CEST,M3.5.0,M10.5.0/3) gets daylight saving from glibc only from 1970 on.
class DateTime {
public:
    static constexpr int64_t kMinTicks = 0;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    constexpr DateTime() = default;

    // With TZ unset the C library looks at /etc/localtime again on every local-time conversion (a
    // file lookup each frame a reward countdown shows); naming the same zone file in TZ keeps the
    // zone and drops the lookups. A TZ already set is left as it is. For a program's start.
    static void NameTheZoneFileOnce();

    [[nodiscard]] static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
    // Fields outside their usual range carry over, as with mktime: month 13 is January of the next
    // year, day 0 is the last day of the previous month, hour 24 is midnight of the next day.
    [[nodiscard]] static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0);
    // The local date-time of a UTC moment given in ticks since 0001-01-01 00:00:00 UTC.
    [[nodiscard]] static DateTime FromUtcTicks(int64_t utcTicks);

    [[nodiscard]] constexpr int64_t Ticks() const { return _ticks; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;  // 1 to 12
    [[nodiscard]] int Day() const;    // day of the month, 1 to 31
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    // This wall-clock time as a UTC moment, in ticks since 0001-01-01 00:00:00 UTC.
    [[nodiscard]] int64_t ToUtcTicks() const;

    // "YYYY-MM-DDTHH:MM:SS"; fractions of a second are not shown.
    [[nodiscard]] std::string ToString() const;
    // Accepts "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", with 'T' or one space between date and
    // time, years 0001 to 9999 and only dates and times that exist on the calendar and clock.
    [[nodiscard]] static std::optional<DateTime> ParseIso8601(std::string_view text);

    // The 64-bit binary form of a local date-time, interchangeable with .NET's DateTime.ToBinary of a
    // Local-kind value: bits 0-61 hold the UTC ticks of this moment (plus 2^62 when they would be
    // negative) and bit 63 marks local time, so the number is negative. UTC ticks past the calendar's
    // end (its last hours west of UTC) are written as its last tick.
    [[nodiscard]] int64_t ToBinary() const;
    // ToBinary() as decimal text, the form kept in saved state.
    [[nodiscard]] std::string ToBinaryText() const;
    // Reads a binary form back. A local-marked value becomes the reader's local time of that UTC moment;
    // any other value is taken as ticks as they are (a UTC or unspecified value, no conversion). A
    // local time less than a day past the calendar's end (its last UTC tick read east of UTC) is its
    // last moment; other data that names no date-time of the calendar range gives nullopt.
    [[nodiscard]] static std::optional<DateTime> TryFromBinary(int64_t data);
    // As TryFromBinary, but data outside the calendar range is clamped to its nearest end.
    [[nodiscard]] static DateTime FromBinary(int64_t data);
    // Parses the decimal text of a binary form (an optional leading '-' and digits, nothing else) and
    // reads it back with TryFromBinary. Any other text, or a number out of range, gives nullopt.
    [[nodiscard]] static std::optional<DateTime> TryParseBinaryText(std::string_view text);

    DateTime& operator+=(TimeSpan span) {
        _ticks += span.Ticks();
        return *this;
    }
    DateTime& operator-=(TimeSpan span) {
        _ticks -= span.Ticks();
        return *this;
    }
    [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    friend constexpr DateTime operator+(DateTime time, TimeSpan span) {
        return DateTime(time._ticks + span.Ticks());
    }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span) {
        return DateTime(time._ticks - span.Ticks());
    }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}

    // Unclamped local ticks of a binary form (see TryFromBinary).
    [[nodiscard]] static int64_t DecodeBinary(int64_t data);

    int64_t _ticks = 0;
};
