#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/ui/UiRect.h"

class Canvas;
class SceneObject;

// Where a UI object sits inside its parent's rect, in the 540x960 reference layout (origin at the
// top-left, y down, like Input). Anchors and pivot are fractions of the parent rect, (0,0) being
// its top-left corner: the anchors pick a point or an area of the parent, sizeDelta is added to
// that area's size, and anchoredPosition moves the pivot away from the anchors' reference point.
// The parent rect is that of the nearest ancestor with a RectTransform, up to the Canvas, whose
// rect is the whole screen; objects without a RectTransform in between pass their parent's rect
// through. The object's localScale (x, y) scales it and its children about its pivot.
class RectTransform : public Behaviour {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.f, 0.f};
    glm::vec2 sizeDelta{100.f, 100.f};

    // The RectTransform of `object`, added if it has none.
    static RectTransform& Of(SceneObject& object);

    // A fixed-size box whose pivot sits `position` away from an anchor point of the parent.
    RectTransform& Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Fills the parent rect, shrunk by `inset` on every side.
    RectTransform& Stretch(float inset = 0.f);

    // This object's frame given its parent's frame.
    [[nodiscard]] UiFrame ChildFrame(const UiFrame& parent) const;
    // The rect on screen in reference pixels (for a world-space canvas: in the canvas's own units).
    [[nodiscard]] UiRect ScreenRect() const;
    [[nodiscard]] glm::vec2 ScreenCentre() const { return ScreenRect().centre(); }
    // The nearest Canvas on this object or above it, or nullptr.
    [[nodiscard]] Canvas* canvas() const;
};
