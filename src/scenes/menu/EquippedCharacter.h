#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Shows the equipped character among one model per character: each time it is enabled (the menu
// showing its player again, after the shop) it shows the model of the index stored under
// "PlayerNo" and hides the others; an index outside the list shows model 0.
// Wiring: `models` by character index.
class EquippedCharacter : public Behaviour {
public:
    std::vector<Ref<SceneObject>> models;

    void OnEnable() override;
};
