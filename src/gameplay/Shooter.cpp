/*
 * Switches between two environment objects by a saved key read in Awake; each method sets both
 * objects, so the result does not depend on what was shown before.
 */
#include "gameplay/Shooter.h"

#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

void Shooter::Awake() {
    if (Prefs::GetInt("OutDoor") == 1)
        OutDoorEnvironment();
    else
        InEnvironmentChange();
}

void Shooter::OutDoorEnvironment() {
    SetActive(outDoorEnv, true);
    SetActive(inDoorEnv, false);
}

void Shooter::InEnvironmentChange() {
    SetActive(outDoorEnv, false);
    SetActive(inDoorEnv, true);
}
