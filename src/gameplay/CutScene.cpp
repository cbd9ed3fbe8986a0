#include "gameplay/CutScene.h"

#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"

namespace {
void show(const Ref<SceneObject>& o, bool visible) {
    if (o) o->SetActive(visible);
}
}  // namespace

void CutScene::OnEnable() {
    show(shooterPrefab, false);
    show(Canvas, false);
}

void CutScene::Start() {
    Debug::Log("Togggle");
    StartRoutine(Play());
}

Routine CutScene::Play() {
    co_await WaitForSecondsRealtime(1.0);
    show(shooterPrefab, false);
    co_await WaitForSecondsRealtime(10.0);
    show(shooterPrefab, true);
    show(Canvas, true);
}
