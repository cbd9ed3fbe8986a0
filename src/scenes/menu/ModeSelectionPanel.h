#pragma once

#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class LevelSelection;
class SceneObject;

// The court choice ("ModeSelection", behind PLAY): the free outdoor court, the indoor court at
// CanvasMainMenu::kIndoorPrice cash a visit (pressable while the balance covers it; else it shows
// a lock and "100 TO UNLOCK" in place of its price), CAREER on to the level selection, CUSTOMIZE
// and BACK. The court the level will show wears a gold frame and a "CHOSEN" tag; the panel's
// CourtChoice keeps the frame and the price line current. Starts hidden.
struct ModeSelectionPanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> outdoor;
    Ref<SceneObject> indoor;
    Ref<Button> back;  // the back key's

    static ModeSelectionPanel Build(SceneObject& canvas, CanvasMainMenu& menu, LevelSelection& levels);
};
