/*
 * Turns the system clock's time into whole 100-nanosecond ticks and adds the Unix epoch's tick
 * count to build the DateTime.
 */
#include "platform/time/SystemClock.h"

#include <chrono>

DateTime SystemClock::Now() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUtcTicks(DateTime::kUnixEpochTicks + sinceEpoch.count());
}
