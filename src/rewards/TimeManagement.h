#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// The daily bonus's time keeper: how long ago the last bonus was taken. A long-lived object:
// the first one becomes `instance` and survives scene loads; a copy placed by a later load of
// the main menu computes the difference once (which may mark the bonus due) and removes itself.
// Time: the engine's local clock, read when GetTheTimeDifference runs (at creation, and every
// frame through RewardRemainingTime).
// Order: Awake publishes the instance and computes; the daily bonus reads it in its Start.
class TimeManagement : public Behaviour {
private:
    DateTime currentDate;

public:
    TimeSpan bonusTimeDifference;
    static inline Ref<TimeManagement> instance;

    // Now minus the stored moment of the last bonus (zero when none is stored); a whole day or
    // more marks the bonus as due ("DAILY_BONUS_DONT_SHOW_AGAIN" = 1). A stored text that is
    // not a decimal integer of a date-time stops it with a warning: the difference keeps its
    // previous value and the flag is not touched.
    void GetTheTimeDifference();

    void Awake() override;
};
