#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Spins a decorative ball about its own up axis at spinSpeed degrees per second of game time.
class BallSpin : public Behaviour {
public:
    Ref<SceneObject> ball;
    float spinSpeed = 10.f;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("ball", ball); }

    void Update() override;
};
