#include "platform/time/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

constexpr int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

// The inverse of DaysFromCivil.
constexpr CivilDate CivilFromDays(int64_t days) {
    days += 719'468;
    const int64_t era = FloorDiv(days, 146'097);
    const int64_t dayOfEra = days - era * 146'097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

CivilDate DateOf(int64_t ticks) {
    return CivilFromDays(FloorDiv(ticks, TimeSpan::kTicksPerDay) - kUnixEpochDays);
}

int64_t TickOfDay(int64_t ticks) {
    return ticks - FloorDiv(ticks, TimeSpan::kTicksPerDay) * TimeSpan::kTicksPerDay;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

struct ZoneState {
    int64_t offsetSeconds;  // east of UTC
    bool daylightSaving;
};

// What the C library's time zone says is in force at a UTC moment (seconds since 1970). Moments
// outside the calendar range are looked up at its nearest end, which also keeps them inside time_t.
// Callers run tzset() first, once per conversion: localtime_r need not notice a changed TZ by itself.
ZoneState ZoneAtUtc(int64_t unixSeconds) {
    constexpr int64_t kFirst = -kUnixEpochDays * kSecondsPerDay;
    constexpr int64_t kLast = (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    const int64_t low = std::max<int64_t>(kFirst, std::numeric_limits<std::time_t>::min());
    const int64_t high = std::min<int64_t>(kLast, std::numeric_limits<std::time_t>::max());
    const auto moment = static_cast<std::time_t>(std::clamp(unixSeconds, low, high));

    std::tm parts{};
    if (localtime_r(&moment, &parts) == nullptr) return {0, false};
    return {parts.tm_gmtoff, parts.tm_isdst > 0};
}

// The offset in force at a local wall-clock moment (local seconds since 1970-01-01 00:00:00).
int64_t OffsetAtLocal(int64_t localSeconds) {
    // The UTC moments that could show this wall-clock time lie within a day of it, so the offsets a
    // day either side are the only candidates; they differ only across a change of offset.
    const ZoneState before = ZoneAtUtc(localSeconds - kSecondsPerDay);
    const ZoneState after = ZoneAtUtc(localSeconds + kSecondsPerDay);
    if (before.offsetSeconds == after.offsetSeconds) return before.offsetSeconds;

    auto fits = [localSeconds](const ZoneState& candidate) {
        return ZoneAtUtc(localSeconds - candidate.offsetSeconds).offsetSeconds == candidate.offsetSeconds;
    };
    const bool beforeFits = fits(before);
    const bool afterFits = fits(after);
    if (beforeFits != afterFits) return beforeFits ? before.offsetSeconds : after.offsetSeconds;
    // Both fit: a repeated hour. Neither: a skipped hour. Either way, take standard time.
    if (before.daylightSaving && !after.daylightSaving) return after.offsetSeconds;
    return before.offsetSeconds;
}

}  // namespace

void DateTime::NameTheZoneFileOnce() {
    if (std::getenv("TZ") == nullptr) setenv("TZ", ":/etc/localtime", 1);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    const int64_t monthIndex = static_cast<int64_t>(month) - 1;
    const int64_t fullYear = year + FloorDiv(monthIndex, 12);
    const int64_t days = DaysFromCivil(fullYear, monthIndex - FloorDiv(monthIndex, 12) * 12 + 1, 1) +
                         kUnixEpochDays + (static_cast<int64_t>(day) - 1);
    return DateTime(days * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks());
}

DateTime DateTime::FromUtcTicks(int64_t utcTicks) {
    const int64_t unixSeconds = FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
    tzset();
    return DateTime(utcTicks + ZoneAtUtc(unixSeconds).offsetSeconds * TimeSpan::kTicksPerSecond);
}

int64_t DateTime::ToUtcTicks() const {
    const int64_t localSeconds = FloorDiv(_ticks - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
    tzset();
    return _ticks - OffsetAtLocal(localSeconds) * TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(_ticks).year);
}
int DateTime::Month() const {
    return DateOf(_ticks).month;
}
int DateTime::Day() const {
    return DateOf(_ticks).day;
}
int DateTime::Hour() const {
    return static_cast<int>(TickOfDay(_ticks) / TimeSpan::kTicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(TickOfDay(_ticks) / TimeSpan::kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TickOfDay(_ticks) / TimeSpan::kTicksPerSecond % 60);
}

std::string DateTime::ToString() const {
    const CivilDate date = DateOf(_ticks);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(date.year),
                  date.month, date.day, Hour(), Minute(), Second());
    return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    // Every field has a fixed width, so a position-based reading rejects signs, spaces and short fields.
    auto number = [text](size_t at, size_t width) -> std::optional<int> {
        int value = 0;
        for (size_t i = at; i < at + width; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':') {
        return std::nullopt;
    }
    if (text.size() == 19 && text[16] != ':') return std::nullopt;

    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const auto hour = number(11, 2), minute = number(14, 2);
    const auto second = text.size() == 19 ? number(17, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return FromLocal(*year, *month, *day, *hour, *minute, *second);
}

int64_t DateTime::ToBinary() const {
    // The last hours of the calendar west of UTC fall past its end in UTC: the last UTC tick is
    // written instead, so whatever is stored reads back.
    int64_t stored = std::min(ToUtcTicks(), kMaxTicks);
    // A local time near the start of the calendar can fall before it in UTC; such moments are kept
    // at the top of the 62-bit tick field.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<int64_t>((static_cast<uint64_t>(stored) & kTicksMask) | kLocalMask);
}

std::string DateTime::ToBinaryText() const {
    return std::to_string(ToBinary());
}

int64_t DateTime::DecodeBinary(int64_t data) {
    const auto bits = static_cast<uint64_t>(data);
    auto ticks = static_cast<int64_t>(bits & kTicksMask);
    if ((bits & kLocalMask) == 0) return ticks;

    if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
    ticks = FromUtcTicks(ticks).Ticks();
    // A local time that would fall just before the calendar wraps into its first day, as .NET does.
    if (ticks < 0) ticks += TimeSpan::kTicksPerDay;
    return ticks;
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data) {
    const int64_t ticks = DecodeBinary(data);
    if (ticks >= kMinTicks && ticks <= kMaxTicks) return DateTime(ticks);
    // A local time within a day past the calendar's end is one a writer east of UTC (or a clock at
    // the end of the calendar) made: it reads as the last moment rather than as no moment.
    const bool local = (static_cast<uint64_t>(data) & kLocalMask) != 0;
    if (local && ticks > kMaxTicks && ticks - kMaxTicks <= TimeSpan::kTicksPerDay) return DateTime(kMaxTicks);
    return std::nullopt;
}

DateTime DateTime::FromBinary(int64_t data) {
    return DateTime(std::clamp(DecodeBinary(data), kMinTicks, kMaxTicks));
}

std::optional<DateTime> DateTime::TryParseBinaryText(std::string_view text) {
    int64_t data = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, data);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return TryFromBinary(data);
}
