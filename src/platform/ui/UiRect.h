#pragma once

#include <glm/vec2.hpp>

// An axis-aligned rectangle in the 540x960 reference layout: origin at the top-left corner,
// y growing downwards (the same space as Input::mousePosition). Contains the left and top
// edges, not the right and bottom ones, so side-by-side rects never share a point.
struct UiRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    [[nodiscard]] glm::vec2 min() const { return {x, y}; }
    [[nodiscard]] glm::vec2 size() const { return {width, height}; }
    [[nodiscard]] glm::vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax();
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where a UI object's layout lands on screen: its rect in its parent's layout units and the
// scale-and-offset map from those units to the reference layout (a scaled parent scales its
// children too). Computed top-down from the canvas.
struct UiFrame {
    UiRect layout;              // in the layout units of this object
    glm::vec2 scale{1.f, 1.f};  // layout units -> reference pixels
    glm::vec2 offset{0.f, 0.f};

    [[nodiscard]] glm::vec2 ToScreen(glm::vec2 p) const { return offset + scale * p; }
    [[nodiscard]] UiRect screenRect() const;
};
