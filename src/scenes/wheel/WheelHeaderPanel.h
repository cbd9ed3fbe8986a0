#pragma once

#include "platform/engine/Ref.h"

class SceneButton;
class SceneObject;
class WheelController;

// The wheel's header bar under the top banner (layout y 84-164): the home button on the left,
// which is the wheel's close button and leads back to the main menu, and the cash and gold
// balances, which the controller writes: it is handed the close button and the two labels.
struct WheelHeaderPanel {
    Ref<SceneButton> menu;  // the back key's button

    static WheelHeaderPanel Build(SceneObject& canvas, WheelController& wheel);
};
