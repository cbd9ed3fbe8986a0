#include "gameplay/Shooter.h"

#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

namespace {
void show(const Ref<SceneObject>& o, bool visible) {
    if (o) o->SetActive(visible);
}
}  // namespace

void Shooter::Awake() {
    if (Prefs::GetInt("OutDoor") == 1)
        OutDoorEnvironment();
    else
        InEnvironmentChange();
}

void Shooter::OutDoorEnvironment() {
    show(outDoorEnv, true);
    show(inDoorEnv, false);
}

void Shooter::InEnvironmentChange() {
    show(outDoorEnv, false);
    show(inDoorEnv, true);
}
