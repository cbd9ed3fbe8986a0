#pragma once

#include "platform/engine/Ref.h"

class CanvasMainMenu;
class SceneObject;

// The customization screen ("Customize", behind SHOP): its title over the character display,
// BACK to the main buttons and PLAY on to the court choice. Starts hidden.
struct CustomizePanel {
    Ref<SceneObject> panel;

    static CustomizePanel Build(SceneObject& canvas, CanvasMainMenu& menu);
};
