#include "platform/time/FakeClock.h"

#include <algorithm>
#include <cmath>

namespace {
// The clock never leaves the calendar, so every moment the game stores can be read back.
DateTime InCalendar(DateTime time) {
    return DateTime::FromTicks(std::clamp(time.Ticks(), DateTime::kMinTicks, DateTime::kMaxTicks));
}
}  // namespace

DateTime FakeClock::Now() const {
    return _fractionOfTick >= 0.5 ? _now + TimeSpan(1) : _now;
}

void FakeClock::Advance(double seconds) {
    // No step this long fits the calendar; refusing it keeps the tick count from overflowing.
    if (!(std::fabs(seconds) <= kLongestStepSeconds)) return;
    const double ticks = seconds * static_cast<double>(TimeSpan::kTicksPerSecond) + _fractionOfTick;
    const double whole = std::floor(ticks);
    _now = InCalendar(_now + TimeSpan::FromTicks(static_cast<int64_t>(whole)));
    _fractionOfTick = _now.Ticks() == DateTime::kMaxTicks ? 0.0 : ticks - whole;
}

void FakeClock::Advance(TimeSpan span) {
    const int64_t room =
        span.Ticks() >= 0 ? DateTime::kMaxTicks - _now.Ticks() : _now.Ticks() - DateTime::kMinTicks;
    const int64_t step = span.Ticks() >= 0 ? std::min(span.Ticks(), room) : std::max(span.Ticks(), -room);
    _now = DateTime::FromTicks(_now.Ticks() + step);
}

void FakeClock::Set(DateTime now) {
    _now = InCalendar(now);
    _fractionOfTick = 0.0;
}
