#pragma once

#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class SceneObject;
class SoundsManager;

// The settings dialog ("SettingsPanel", behind SETTINGS): the sound and click-sound switches and
// CLOSE. Each switch is a round picture: green with the symbol while on, grey and struck out
// while off; SoundsManager shows one or the other. Starts hidden.
struct SettingsPanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> soundOn, soundOff;
    Ref<SceneObject> clickOn, clickOff;
    Ref<Button> close;  // the back key's

    static SettingsPanel Build(SceneObject& canvas, CanvasMainMenu& menu, SoundsManager& sounds);
};
