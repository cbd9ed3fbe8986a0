#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Shows the environment the player chose last: outdoors when "OutDoor" is 1, else indoors.
class Shooter : public Behaviour {
public:
    Ref<SceneObject> outDoorEnv;
    Ref<SceneObject> inDoorEnv;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("outDoorEnv", outDoorEnv);
        need("inDoorEnv", inDoorEnv);
    }

    void Awake() override;
    void OutDoorEnvironment();
    void InEnvironmentChange();
};
