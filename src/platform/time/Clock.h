#pragma once

#include "platform/time/DateTime.h"

// The source of the current local date-time for everything that measures wall-clock time (timed
// rewards, cool-downs). The engine owns one; tests and the QA start-time option use a FakeClock.
class Clock {
public:
    virtual ~Clock() = default;

    // The current local date-time.
    [[nodiscard]] virtual DateTime Now() const = 0;
};
