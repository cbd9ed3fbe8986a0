#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// A cut-scene placed on its own: while it plays the shooter rig and the HUD are hidden; they
// come back 11 s of real time after it started.
class CutScene : public Behaviour {
public:
    Ref<SceneObject> shooterPrefab;
    Ref<SceneObject> Canvas;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("shooterPrefab", shooterPrefab);
        need("Canvas", Canvas);
    }

    void OnEnable() override;
    void Start() override;

private:
    Routine Play();
};
