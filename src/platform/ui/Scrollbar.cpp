#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

void Scrollbar::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    const float next = std::clamp(v, 0.f, 1.f);
    if (next == _value) return;
    _value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float s) {
    _size = std::isnan(s) ? 0.f : std::clamp(s, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::HandleBeginDrag(const PointerEventData& e) {
    _valueAtDragStart = _value;
    _dragStart = e.pressPosition;
}

void Scrollbar::HandleDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const float freeFraction = 1.f - _size;
    // A handle that fills the whole track has nowhere to go.
    if (freeFraction <= 0.f) return;
    // Measured from the press, not summed per frame, so the handle stays under the finger even
    // after it was held against an end.
    const float moved = slide_direction::DeltaFraction(direction, rt->ScreenRect(), e.position - _dragStart);
    SetValue(_valueAtDragStart + moved / freeFraction);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const bool horizontal = slide_direction::IsHorizontal(direction);
    const bool reversed = slide_direction::IsReversed(direction);
    const int axis = horizontal ? 0 : 1;
    const float start = _value * (1.f - _size);
    handle->anchorMin[axis] = reversed ? 1.f - start - _size : start;
    handle->anchorMax[axis] = reversed ? 1.f - start : start + _size;
}
