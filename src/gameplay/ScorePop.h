#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GoalArea;
class SceneObject;

// A goal's moment: when the goal count rises, the net swishes and a "+1" pops up over the ring
// where the round's camera shows it.
// Time: checks the count every frame, after the physics steps that count goals; the pop hides
// itself (FlashLabel on `pop`).
// Wiring: `goalArea` and `pop` (a label object on a screen canvas) are set by the scene builder;
// the swish goes through the sound manager (SoundsManager::instance, may be empty).
class ScorePop : public Behaviour {
public:
    Ref<GoalArea> goalArea;
    Ref<SceneObject> pop;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("goalArea", goalArea);
        need("pop", pop);
    }
    glm::vec3 ring{0.f, 3.05f, 0.f};
    // How far above the ring, in reference pixels, the pop's centre sits.
    float lift = 90.f;

    void Update() override;

private:
    int _seen = 0;
};
