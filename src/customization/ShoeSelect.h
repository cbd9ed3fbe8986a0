#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Shows the equipped shoe on a model: each time the behaviour is enabled it hides every model of
// `shoe` and shows the one at the id stored under "ShoeNo" (0 when missing).
// Wiring: `shoe` holds one shoe model per shoe id, as on the kit and ball screen.
// An id outside the list (a save from a bigger catalogue, or tampered) shows shoe 0, with a warning.
class ShoeSelect : public Behaviour {
public:
    std::vector<Ref<SceneObject>> shoe;

    void OnEnable() override;
};
