#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiRect.h"

class SceneObject;

// The root of a UI tree. Its children are laid out in the 540x960 reference rect (the runner
// scales it to the window). A canvas is drawn and takes pointer input while it is enabled and its
// object is active. Canvases stack by render mode (screen-space-camera ones lowest, overlay ones
// above them), then by sortingOrder, then by the order they appear in the scenes; inside a canvas
// later siblings are drawn over earlier ones, children over their parents. A canvas nested in
// another is part of its parent's tree; disabling it hides its children. World-space canvases
// are drawn in the 3D scene and take no pointer input.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // The object of the camera that draws a screen-space-camera or world-space canvas.
    Ref<SceneObject> worldCamera;
    // Distance of a screen-space-camera canvas in front of its camera, in world units.
    float planeDistance = 100.f;

    [[nodiscard]] bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // The frame its children are laid out in: the reference screen, or for a world-space canvas
    // the size of its own RectTransform (its layout units).
    [[nodiscard]] UiFrame RootFrame() const;
    // True for a canvas with no Canvas above it.
    [[nodiscard]] bool isRootCanvas() const;
};
