#pragma once

#include "platform/engine/Behaviour.h"

// The revive panel's decline button: closes the offer and runs the loss sequence.
class ReviveEvent : public Behaviour {
public:
    void LevelFail();
};
