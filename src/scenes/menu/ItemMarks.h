#pragma once

#include <vector>

#include "customization/Character_BallCustomization.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Marks the kit and ball screen's item buttons with what the saved state says, so a player sees
// what is theirs before pressing: a padlock on each item not owned, a gold bar under the one
// worn. Order: in Update, every frame while the screen is open (after the presses of the frame).
// Wiring: one mark per item button; either object may be left out.
class ItemMarks : public Behaviour {
public:
    struct Mark {
        Character_BallCustomization::Category category;
        int id = 0;
        Ref<SceneObject> lock;
        Ref<SceneObject> worn;
    };
    std::vector<Mark> marks;

    void Update() override;
};
