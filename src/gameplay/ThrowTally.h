#pragma once

#include "platform/engine/Behaviour.h"

// Counts the round's throws by grade, for the loss panel's advice. The scene builder binds each
// grade label's `shown` event (FlashLabel) to the matching count.
class ThrowTally : public Behaviour {
public:
    int earlyCount = 0, perfectCount = 0, lateCount = 0;

    void Early() { ++earlyCount; }
    void Perfect() { ++perfectCount; }
    void Late() { ++lateCount; }
};
