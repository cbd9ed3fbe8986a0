/*
 * Links the decline button to GameUI's loss sequence, doing nothing when no GameUI exists.
 */
#include "gameplay/ReviveEvent.h"

#include "gameplay/GameUI.h"
#include "platform/engine/SceneObject.h"

void ReviveEvent::LevelFail() {
    if (!GameUI::instance) return;
    if (GameUI::instance->revivePanel) GameUI::instance->revivePanel->SetActive(false);
    GameUI::instance->Failed();
}
