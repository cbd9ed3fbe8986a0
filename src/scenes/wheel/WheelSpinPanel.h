#pragma once

#include "platform/engine/Ref.h"

class SceneObject;
class Text;
class WheelController;

// The wheel's lines and buttons: the title over the wheel (layout y 205), the message line
// under it (735), the cool-down countdown with its caption (792), and the spin and collect
// buttons (872) with the hint arrow over the spin button, hidden with it. The spin button starts
// the controller's spin; the collect button pays the win. The controller is handed the lines
// and the buttons; the arrow is for the wheel's HintArrow.
struct WheelSpinPanel {
    Ref<Text> hintArrow;

    static WheelSpinPanel Build(SceneObject& canvas, WheelController& wheel);
};
