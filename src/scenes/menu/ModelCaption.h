#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Shows a caption of the menu's canvas exactly while the 3D model it sits on is shown: the kit
// and ball screen's footers name the character on the podium, whichever handler showed or hid
// its model. The footers inside `caption` keep their own flags (the tab handlers switch them).
// Order: OnEnable and OnDisable of the model's object, at once. Wiring: `caption` may be empty.
class ModelCaption : public Behaviour {
public:
    Ref<SceneObject> caption;

    void OnEnable() override;
    void OnDisable() override;
};
