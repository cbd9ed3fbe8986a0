/*
 * Keeps a value inside its range and the fill and handle anchors in step with it. Pointer input
 * becomes a fraction of the slider's rect, then a value, and goes through Set like a value given
 * by code. Set stores and redraws before it notifies, so listeners already see the new state.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = _min;
    // The bounds are ordered first because std::clamp needs low before high and a range may run
    // downwards: from 10 to 0, value 3 has the normalized value 0.7.
    v = std::clamp(v, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    if (next == _value) return;
    _value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    return _max == _min ? 0.f : (_value - _min) / (_max - _min);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(_min + (_max - _min) * std::clamp(n, 0.f, 1.f));
}

void Slider::SetRange(float minValue, float maxValue) {
    _min = minValue;
    _max = maxValue;
    const float before = _value;
    _value = Clamp(_value);
    // Redrawn even when the value is unchanged, since its place moves with the range: 5 is at 0.5
    // in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
    if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    // Setting the same range again rounds the current value and notifies if that changed it.
    SetRange(_min, _max);
}

void Slider::SetFromPointer(glm::vec2 position) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    SetNormalizedValue(slide_direction::Fraction(direction, rt->ScreenRect(), position));
}

void Slider::HandlePointerDown(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::HandleDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::UpdateVisuals() {
    const float n = std::clamp(normalizedValue(), 0.f, 1.f);
    const bool horizontal = slide_direction::IsHorizontal(direction);
    const bool reversed = slide_direction::IsReversed(direction);
    const int axis = horizontal ? 0 : 1;
    // In the y-down layout "bottom to top" grows from the rect's bottom edge, i.e. from y = 1.
    if (RectTransform* fill = fillRect.Get()) {
        // Reversed with n at 0.3, the fill covers 0.7 to 1.
        fill->anchorMin[axis] = reversed ? 1.f - n : 0.f;
        fill->anchorMax[axis] = reversed ? 1.f : n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1.f - n : n;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}
