#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

// A cut-scene camera's slow move: each time its object is shown it glides, eased, from one local
// pose to another over `seconds` and holds there.
// Time: real time, like the cut-scenes.
class CutSceneDolly : public Behaviour {
public:
    glm::vec3 fromPosition{0.f}, toPosition{0.f};
    glm::vec3 fromEuler{0.f}, toEuler{0.f};  // degrees
    float seconds = 5.f;

    void OnEnable() override;
    void Update() override;

private:
    void Pose(float k);
    float _time = 0.f;
};
