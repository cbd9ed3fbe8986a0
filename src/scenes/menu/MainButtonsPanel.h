#pragma once

#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class SceneObject;

// The menu's first screen ("MainMenu"): the title, the +200 cash button on the right, PLAY, the
// row SHOP / DAILY / SPIN / BAG and the lower row SETTINGS / RATE / MORE / PRIVACY / EXIT. Its
// buttons are bound to CanvasMainMenu (DAILY opens the seven-day reward through Daily's instance).
struct MainButtonsPanel {
    Ref<SceneObject> panel;
    Ref<Button> exit;  // the back key's: opens the exit dialog

    static MainButtonsPanel Build(SceneObject& canvas, CanvasMainMenu& menu);
};
