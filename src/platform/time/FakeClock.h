#pragma once

#include "platform/time/Clock.h"
#include "platform/time/TimeSpan.h"

// A clock that shows a chosen local date-time and moves only when told to. Advance(seconds) keeps the
// fraction of a tick that a step leaves over, so many small steps (one per frame) add up without
// drift; Now() rounds to the nearest tick. A negative step sets the clock back; a step that is not a
// number or longer than the whole calendar (kLongestStepSeconds) is ignored. The clock stays inside
// the calendar (DateTime::kMinTicks to kMaxTicks): a step past either end stops there.
class FakeClock final : public Clock {
public:
    static constexpr double kLongestStepSeconds = 4e11;

    explicit FakeClock(DateTime start) { Set(start); }

    [[nodiscard]] DateTime Now() const override;

    void Advance(double seconds);
    void Advance(TimeSpan span);
    void Set(DateTime now);

private:
    DateTime _now;
    double _fractionOfTick = 0.0;  // in [0, 1)
};
