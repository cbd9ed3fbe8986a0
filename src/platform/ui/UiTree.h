#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UiRect.h"

class Canvas;
class SceneManager;
class SceneObject;
class Selectable;

// Walks of the UI trees of the loaded scenes (the active one and the kept objects), shared by the
// pointer router, the renderer and the script's "click": which canvases show, in which order,
// where each UI object lands on screen and what lies under a point.
class UiTree {
public:
    // What the pointer hits at a point: the topmost object that catches it, and the control that
    // takes the press (the nearest Selectable on that object or above it, within its canvas).
    // `control` is set but not interactable when a disabled control blocks the press.
    struct Hit {
        SceneObject* object = nullptr;
        Selectable* control = nullptr;
    };
    using Visitor = std::function<void(SceneObject& object, const UiFrame& frame, const UiRect& clip)>;

    // Root canvases that are drawn (enabled, on active objects), the lowest first.
    [[nodiscard]] static std::vector<Canvas*> CanvasesBottomToTop(const SceneManager& scenes);
    // Visits the active objects of a root canvas in drawing order (a parent before its children,
    // earlier siblings first), with their frames and the clip rect of the masks above them; the
    // subtree of a disabled nested canvas is skipped.
    static void ForEachInDrawOrder(Canvas& root, const Visitor& visit);
    // The frame of an object, computed down from its canvas (from the reference screen if it has
    // none).
    [[nodiscard]] static UiFrame FrameOf(const SceneObject& object);
    // The topmost object under p that catches the pointer on the screen-space canvases.
    [[nodiscard]] static Hit RaycastAt(const SceneManager& scenes, glm::vec2 p);
    // The screen centre of the topmost active UI object with this name (or "Parent/Child" path)
    // on a drawn screen-space canvas, or nothing when none is shown.
    [[nodiscard]] static std::optional<glm::vec2> ScreenCentreOf(const SceneManager& scenes,
                                                                 std::string_view name);

    // True when the object catches the pointer on its own: an enabled raycast-target graphic or
    // an enabled control, on an object with a RectTransform.
    [[nodiscard]] static bool CatchesPointer(const SceneObject& object);
};
