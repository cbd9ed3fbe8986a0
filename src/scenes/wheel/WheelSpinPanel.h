#pragma once

#include "platform/engine/Ref.h"

class Button;
class SceneButton;
class SceneObject;
class Text;
class WheelController;

// The wheel's lines and buttons: the title over the wheel (layout y 205), the message line
// under it (735), the cool-down countdown with its caption (792), and the spin and collect
// buttons (872) with the hint arrow over the spin button, hidden with it. The spin button starts
// the controller's spin; the collect button pays the win.
struct WheelSpinPanel {
    Ref<Text> message;
    Ref<Text> countdown;
    Ref<SceneButton> spin;
    Ref<Button> collect;
    Ref<Text> hintArrow;

    static WheelSpinPanel Build(SceneObject& canvas, WheelController& wheel);
};
