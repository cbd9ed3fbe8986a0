#pragma once

#include "platform/engine/Ref.h"

class SceneButton;
class SceneObject;
class Text;
class WheelController;

// The wheel's header bar under the top banner (layout y 84-164): the home button on the left,
// which is the wheel's close button and leads back to the main menu, and the cash and gold
// balances, which the controller writes.
struct WheelHeaderPanel {
    Ref<SceneButton> menu;
    Ref<Text> cash;
    Ref<Text> gold;

    static WheelHeaderPanel Build(SceneObject& canvas, WheelController& wheel);
};
