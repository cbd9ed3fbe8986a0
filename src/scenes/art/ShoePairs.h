#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Keeps each right shoe on and off with its left one, so one object per shoe model (the left
// shoe) stands for the pair wherever a screen shows or hides shoe models.
// Order: on the character's root, when it is enabled and in every Update (after the input phase in
// which buttons swap shoes, before the frame is drawn). Wiring: `pairs` are (left, right) shoes.
class ShoePairs : public Behaviour {
public:
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> pairs;

    void OnEnable() override { Sync(); }
    void Update() override { Sync(); }
    void Sync();
};
