#include "platform/time/FakeClock.h"

#include <cmath>

DateTime FakeClock::Now() const {
    return _fractionOfTick >= 0.5 ? _now + TimeSpan(1) : _now;
}

void FakeClock::Advance(double seconds) {
    // No step this long fits the calendar; refusing it keeps the tick count from overflowing.
    if (!(std::fabs(seconds) <= kLongestStepSeconds)) return;
    const double ticks = seconds * static_cast<double>(TimeSpan::kTicksPerSecond) + _fractionOfTick;
    const double whole = std::floor(ticks);
    _now += TimeSpan::FromTicks(static_cast<int64_t>(whole));
    _fractionOfTick = ticks - whole;
}

void FakeClock::Set(DateTime now) {
    _now = now;
    _fractionOfTick = 0.0;
}
