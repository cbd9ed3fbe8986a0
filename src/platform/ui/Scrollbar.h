#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SlideDirection.h"

class RectTransform;

// A scroll position `value` from 0 to 1 with a handle that covers `size` (0..1) of the track.
// Dragging moves the handle with the pointer: a movement of the track's free length (its length
// times 1 - size) runs the value from one end to the other. onValueChanged fires whenever the
// value changes. The optional handleRect is kept in place (its anchors are rewritten).
class Scrollbar : public Selectable {
public:
    SlideDirection direction = SlideDirection::LeftToRight;
    Event<float> onValueChanged;
    Ref<RectTransform> handleRect;

    [[nodiscard]] float value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    [[nodiscard]] float size() const { return _size; }
    void SetSize(float s);

    [[nodiscard]] bool WantsDrag() const override { return true; }
    void HandleBeginDrag(const PointerEventData& e) override;
    void HandleDrag(const PointerEventData& e) override;

    void Awake() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();

    float _value = 0.f;
    float _size = 0.2f;
    float _valueAtDragStart = 0.f;
    glm::vec2 _dragStart{0.f};
};
