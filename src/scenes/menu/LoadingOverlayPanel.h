#pragma once

#include "platform/engine/Ref.h"

class SceneObject;

// The loading overlay ("LoadingOverlay") over the whole menu while a level loads: LOADING... over
// a bouncing ball that keeps moving on real time. Starts hidden; LevelSelection and
// CanvasMainMenu show it.
struct LoadingOverlayPanel {
    Ref<SceneObject> overlay;

    static LoadingOverlayPanel Build(SceneObject& canvas);
};
