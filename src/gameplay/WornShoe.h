#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Shows the worn shoe on one of the level's players: each time it is enabled it hides every model
// of `shoe` and shows the one WornKit picks (the equipped "ShoeNo" when owned, else shoe 0), and
// the same of `pairedShoe`, so both feet wear it from the first frame the player is seen.
// Wiring: `shoe` holds one shoe model per shoe id (the left ones), `pairedShoe` the other foot's
// by the same ids (may be empty), both set by the scene builder.
class WornShoe : public Behaviour {
public:
    std::vector<Ref<SceneObject>> shoe;
    std::vector<Ref<SceneObject>> pairedShoe;

    void OnEnable() override;
};
