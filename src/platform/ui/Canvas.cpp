/*
 * Works out the canvas's layout frame and whether it is nested in another canvas.
 */
#include "platform/ui/Canvas.h"

#include "platform/app/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

UiFrame Canvas::RootFrame() const {
    UiFrame frame;
    // Also stays in force for a world-space canvas without a RectTransform.
    frame.layout = {0.f, 0.f, InputState::kReferenceWidth, InputState::kReferenceHeight};
    if (renderMode == RenderMode::WorldSpace)
        if (const auto* rt = GetComponent<RectTransform>())
            frame.layout = {0.f, 0.f, rt->sizeDelta.x, rt->sizeDelta.y};
    return frame;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, since this object has a Canvas itself.
    for (const SceneObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}
