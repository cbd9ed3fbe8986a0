#pragma once

#include "platform/engine/Behaviour.h"

// The marker every ball the launcher creates carries: the goal only counts objects that have it.
class ShotBall : public Behaviour {
public:
    [[nodiscard]] bool isActive() const { return _isActive; }

    // Logs "Ball Pressed", plays the throw cue, marks the ball active and takes one ball from
    // the round's chance counter. Skips the cue and the counter when there is none.
    void ChangeActive();

private:
    bool _isActive = false;
};
