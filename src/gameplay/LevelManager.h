#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Holds every level of the shooting scene as an inactive level object (indexed by "Levels")
// and the characters of the start, win and loss cut-scenes (indexed by "PlayerNo").
class LevelManager : public Behaviour {
public:
    static inline Ref<LevelManager> instance;

    std::vector<Ref<SceneObject>> Levels;
    std::vector<Ref<SceneObject>> StartAnimPlayers;
    std::vector<Ref<SceneObject>> CompleteAnimPlayers;
    std::vector<Ref<SceneObject>> FailAnimPlayers;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("Levels", Levels);
        need("StartAnimPlayers", StartAnimPlayers);
        need("CompleteAnimPlayers", CompleteAnimPlayers);
        need("FailAnimPlayers", FailAnimPlayers);
    }

    // Switches to the gameplay music, then publishes itself.
    void Awake() override;
};
