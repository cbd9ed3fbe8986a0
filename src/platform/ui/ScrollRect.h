#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

class RectTransform;
class Scrollbar;

// A scrolling view: `content` (a child of the view, usually wider or taller than it) slides
// inside this object's rect, which is the viewport. The scroll position runs from 0 to 1 on each
// axis: horizontally 0 puts the content's left edge at the viewport's left edge and 1 its right
// edge at the viewport's right edge; vertically 1 is the top and 0 the bottom. Dragging anywhere
// on the view moves the content with the finger (clamped at the ends, no inertia). When a
// scrollbar is set it holds the position: the view follows its value each frame (so code and
// the scrollbar's own drag scroll the view too) and the view sets its value and handle size.
// Add a RectMask2D to clip the content to the viewport.
class ScrollRect : public Selectable {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    [[nodiscard]] float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float n);
    [[nodiscard]] float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float n);

    // Moves the content to the current scroll position.
    void UpdateContent();

    [[nodiscard]] bool WantsDrag() const override { return true; }
    void HandleBeginDrag(const PointerEventData& e) override;
    void HandleDrag(const PointerEventData& e) override;

    void Update() override { UpdateContent(); }

private:
    float _horizontal = 0.f;
    float _vertical = 1.f;
    glm::vec2 _dragStart{0.f};
    glm::vec2 _positionAtDragStart{0.f};
};
