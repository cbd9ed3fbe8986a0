#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Shows the environment of the court the player chose last (CourtChoice::Stored; indoors while
// none is stored) and hides the others.
class Shooter : public Behaviour {
public:
    // One place per row of CourtChoice::kCourts, in its order.
    std::vector<Ref<SceneObject>> places;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("places", places); }

    void Awake() override;
};
