#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Counts the round's throws by grade, from the grade labels the launcher shows at each press
// (a label coming up is one throw of its grade), for the loss panel's advice.
// Time: looks at the labels every frame, paused or not.
// Wiring: the three labels are set by the scene builder.
class ThrowTally : public Behaviour {
public:
    Ref<SceneObject> early, perfect, late;
    int earlyCount = 0, perfectCount = 0, lateCount = 0;

    void Update() override;

private:
    bool _early = false, _perfect = false, _late = false;
};
