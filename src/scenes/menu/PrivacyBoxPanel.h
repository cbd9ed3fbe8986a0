#pragma once

#include "platform/engine/Ref.h"

class CanvasMainMenu;
class SceneObject;

// The privacy box ("PrivacyBox") at the foot of the main buttons until it is dismissed: a short
// note, READ POLICY and OK. CanvasMainMenu hides it for good once OK has been pressed.
struct PrivacyBoxPanel {
    Ref<SceneObject> box;

    static PrivacyBoxPanel Build(SceneObject& canvas, CanvasMainMenu& menu);
};
