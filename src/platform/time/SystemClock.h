#pragma once

#include "platform/time/Clock.h"

// The machine's real-time clock in the local time of the C library's time zone (so TZ sets it), with
// the resolution the system clock offers, up to one tick.
class SystemClock final : public Clock {
public:
    [[nodiscard]] DateTime Now() const override;
};
