/*
 * Hides rig and HUD in OnEnable, then lets a routine begun in Start bring them back.
 */
#include "gameplay/CutScene.h"

#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"

void CutScene::OnEnable() {
    SetActive(shooterPrefab, false);
    SetActive(Canvas, false);
}

void CutScene::Start() {
    Debug::Log("Togggle");
    StartRoutine(Play());
}

Routine CutScene::Play() {
    co_await WaitForSecondsRealtime(1.0);
    // Hides the rig again if something switched it on during the first second.
    SetActive(shooterPrefab, false);
    co_await WaitForSecondsRealtime(10.0);
    SetActive(shooterPrefab, true);
    SetActive(Canvas, true);
}
