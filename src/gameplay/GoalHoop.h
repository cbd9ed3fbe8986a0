#pragma once

#include "platform/engine/Behaviour.h"

// The hoop's rim: on creation it puts twelve small solid spheres on a ring of its own object, so
// a ball bounces off the ring and drops through the middle. The ring has radius 1.046 in the
// hoop's local units; the scene scales the hoop so that it becomes a real rim.
class GoalHoop : public Behaviour {
public:
    static constexpr int kRimSpheres = 12;
    static constexpr float kSphereRadius = 0.042f;
    static constexpr float kRingRadius = 1.046f;
    static constexpr float kCentreX = 0.088f;
    static constexpr float kRingHeight = 2.874f;
    static constexpr float kCentreZ = 1.109f;

    void Awake() override;
};
