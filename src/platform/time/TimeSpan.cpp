/*
 * Converts between tick counts and other forms: floating-point counts of a unit come in, text goes
 * out. The From functions differ only in the unit size they hand to FromCount, which does the
 * rounding and range checks for them. ToString takes the sign off first and then splits the
 * magnitude into fields.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

TimeSpan FromCount(double count, int64_t ticksPerUnit) {
    const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    // Must come before the range checks: NaN fails both comparisons and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(ticks)) return TimeSpan();
    // 2^63 is exactly representable; anything at or past it would overflow the conversion.
    constexpr double kLimit = 9223372036854775808.0;
    if (ticks >= kLimit) return TimeSpan(std::numeric_limits<int64_t>::max());
    // Strictly less, because -2^63 itself is a valid tick count.
    if (ticks < -kLimit) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromCount(milliseconds, kTicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromCount(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromCount(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromCount(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromCount(days, kTicksPerDay);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so the most negative span still prints.
    const bool negative = _ticks < 0;
    // Unsigned subtraction wraps, so -2^63 gives 2^63, where negating the signed value would
    // overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(_ticks) : static_cast<uint64_t>(_ticks);
    const uint64_t days = magnitude / kTicksPerDay;
    const uint64_t hours = magnitude / kTicksPerHour % 24;
    const uint64_t minutes = magnitude / kTicksPerMinute % 60;
    const uint64_t seconds = magnitude / kTicksPerSecond % 60;
    const uint64_t fraction = magnitude % kTicksPerSecond;

    char text[48];
    int length = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    // The day part appears only when needed: 25 hours print as "1.01:00:00", 23 hours as
    // "23:00:00".
    if (days != 0) {
        length += std::snprintf(text + length, sizeof text - length, "%llu.",
                                static_cast<unsigned long long>(days));
    }
    length += std::snprintf(text + length, sizeof text - length, "%02llu:%02llu:%02llu",
                            static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                            static_cast<unsigned long long>(seconds));
    if (fraction != 0) {
        std::snprintf(text + length, sizeof text - length, ".%07llu",
                      static_cast<unsigned long long>(fraction));
    }
    return text;
}
