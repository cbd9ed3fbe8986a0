#pragma once

#include "platform/engine/Behaviour.h"

// Keeps the time keeper's difference current: every frame while active it has
// TimeManagement.instance recompute it (nothing when there is no time keeper).
// Time: once a frame, in Update.
class RewardRemainingTime : public Behaviour {
public:
    void Update() override;
    // Kept for the scene's bindings; nothing depends on it.
    void ResetTime() {}
};
