#pragma once

#include <compare>
#include <cstdint>
#include <string>

// A signed length of time counted in 100-nanosecond ticks. The components (Days, Hours, Minutes,
// Seconds, Milliseconds) each cut toward zero and carry the span's sign, so a span of minus 1 day
// 2 hours has Days() == -1 and Hours() == -2, and a span of minus 5 hours has Days() == 0. The Total
// values are the whole span in one unit, fractions included. Building a span from a floating-point
// count rounds to the nearest tick; NaN gives zero and a count beyond the tick range saturates.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int64_t hours, int64_t minutes, int64_t seconds)
        : _ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    constexpr TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds)
        : TimeSpan(days * 24 + hours, minutes, seconds) {}

    [[nodiscard]] static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    [[nodiscard]] static TimeSpan FromMilliseconds(double milliseconds);
    [[nodiscard]] static TimeSpan FromSeconds(double seconds);
    [[nodiscard]] static TimeSpan FromMinutes(double minutes);
    [[nodiscard]] static TimeSpan FromHours(double hours);
    [[nodiscard]] static TimeSpan FromDays(double days);

    [[nodiscard]] constexpr int64_t Ticks() const { return _ticks; }
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const {
        return static_cast<int>(_ticks / kTicksPerMillisecond % 1000);
    }

    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const {
        return static_cast<double>(_ticks) / kTicksPerMinute;
    }
    [[nodiscard]] constexpr double TotalSeconds() const {
        return static_cast<double>(_ticks) / kTicksPerSecond;
    }
    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(_ticks) / kTicksPerMillisecond;
    }

    // "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.23:00:00" or "-00:00:01.5000000".
    [[nodiscard]] std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        _ticks += other._ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        _ticks -= other._ticks;
        return *this;
    }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks + b._ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t _ticks = 0;
};
