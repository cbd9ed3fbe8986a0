#pragma once

#include "platform/engine/Ref.h"

class CanvasMainMenu;
class LevelSelection;
class SceneObject;

// The court choice ("ModeSelection", behind PLAY): the free outdoor court, the indoor court at
// CanvasMainMenu::kIndoorPrice cash a visit (pressable while the balance covers it), CAREER on to
// the level selection, CUSTOMIZE and BACK. Starts hidden.
struct ModeSelectionPanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> outdoor;
    Ref<SceneObject> indoor;

    static ModeSelectionPanel Build(SceneObject& canvas, CanvasMainMenu& menu, LevelSelection& levels);
};
