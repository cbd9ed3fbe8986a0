/*
 * Slides the content inside the viewport by turning a 0 to 1 position into the place of the
 * content's edge. The setters, which drags also use, store a clamped position and call
 * UpdateContent, which runs again on every Update, so a value changed on the scrollbar alone is
 * picked up there. While a scrollbar is set it is the source of the position, and the view's own
 * field is read only without one.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiTree.h"

namespace {
// NaN is tested first because std::clamp would pass it through.
float Clamp01(float v) {
    return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}

struct Extents {
    UiRect view;
    UiRect content;
    UiFrame contentParent;
};

std::optional<Extents> Measure(const ScrollRect& view) {
    const RectTransform* viewport = view.rectTransform();
    const RectTransform* content = view.content.Get();
    if (!viewport || !content) return std::nullopt;
    Extents e;
    e.view = viewport->ScreenRect();
    const SceneObject* parent = content->gameObject().parent();
    // The parent's frame is kept because UpdateContent needs its scale to turn screen distances
    // into anchoredPosition units.
    e.contentParent = parent ? UiTree::FrameOf(*parent) : UiFrame{};
    e.content = content->ChildFrame(e.contentParent).screenRect();
    return e;
}
}  // namespace

float ScrollRect::horizontalNormalizedPosition() const {
    const Scrollbar* bar = horizontalScrollbar.Get();
    return bar ? bar->value() : _horizontal;
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
    _horizontal = Clamp01(n);
    // The bar is set first, since UpdateContent reads the position back from it.
    if (Scrollbar* bar = horizontalScrollbar.Get()) bar->SetValue(_horizontal);
    UpdateContent();
}

float ScrollRect::verticalNormalizedPosition() const {
    const Scrollbar* bar = verticalScrollbar.Get();
    return bar ? bar->value() : _vertical;
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
    _vertical = Clamp01(n);
    if (Scrollbar* bar = verticalScrollbar.Get()) bar->SetValue(_vertical);
    UpdateContent();
}

void ScrollRect::UpdateContent() {
    const std::optional<Extents> m = Measure(*this);
    if (!m) return;
    RectTransform& c = *content;
    if (horizontal) {
        const float free = std::max(0.f, m->content.width - m->view.width);
        // With a view 400 wide at x 0 and content 1000 wide, free is 600 and position 0.25 puts
        // the left edge at -150. Content that fits has no free length and rests at the view's left
        // edge.
        const float left = m->view.x - horizontalNormalizedPosition() * free;
        // Only the difference from the measured edge is added, so this works for whatever anchors
        // and pivot the content has. A parent scaled to zero would divide by zero.
        if (m->contentParent.scale.x != 0.f)
            c.anchoredPosition.x += (left - m->content.x) / m->contentParent.scale.x;
        if (Scrollbar* bar = horizontalScrollbar.Get(); bar && m->content.width > 0.f)
            bar->SetSize(m->view.width / m->content.width);
    }
    if (vertical) {
        const float free = std::max(0.f, m->content.height - m->view.height);
        const float top = m->view.y - (1.f - verticalNormalizedPosition()) * free;
        if (m->contentParent.scale.y != 0.f)
            c.anchoredPosition.y += (top - m->content.y) / m->contentParent.scale.y;
        if (Scrollbar* bar = verticalScrollbar.Get(); bar && m->content.height > 0.f)
            bar->SetSize(m->view.height / m->content.height);
    }
}

void ScrollRect::HandleBeginDrag(const PointerEventData& e) {
    _dragStart = e.pressPosition;
    _positionAtDragStart = {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::HandleDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    const std::optional<Extents> m = Measure(*this);
    if (!m) return;
    const glm::vec2 moved = e.position - _dragStart;
    // The content follows the finger: dragging left reveals what lies to the right.
    if (horizontal) {
        const float free = m->content.width - m->view.width;
        // Dragging 150 to the left with 600 free adds 0.25 to the position held when the drag
        // began.
        if (free > 0.f) SetHorizontalNormalizedPosition(_positionAtDragStart.x - moved.x / free);
    }
    if (vertical) {
        const float free = m->content.height - m->view.height;
        if (free > 0.f) SetVerticalNormalizedPosition(_positionAtDragStart.y + moved.y / free);
    }
}
