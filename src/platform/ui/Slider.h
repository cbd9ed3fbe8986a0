#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SlideDirection.h"

class RectTransform;

// A value between minValue and maxValue (0 and 1 unless set), rounded to whole numbers when
// wholeNumbers is set. onValueChanged fires with the new value whenever the value changes,
// whether the pointer, an animation or code changed it. Pressing the slider sets the value
// under the pointer, dragging follows it. The optional fillRect and handleRect are kept at the
// value (their anchors are rewritten along the direction), so drawing needs no slider logic.
class Slider : public Selectable {
public:
    SlideDirection direction = SlideDirection::LeftToRight;
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    [[nodiscard]] float value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float n);

    [[nodiscard]] float minValue() const { return _min; }
    [[nodiscard]] float maxValue() const { return _max; }
    // Sets the range and clamps the value into it.
    void SetRange(float minValue, float maxValue);
    [[nodiscard]] bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    [[nodiscard]] bool WantsDrag() const override { return true; }
    void HandlePointerDown(const PointerEventData& e) override;
    void HandleDrag(const PointerEventData& e) override;

    void Awake() override { UpdateVisuals(); }

private:
    [[nodiscard]] float Clamp(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(glm::vec2 position);
    void UpdateVisuals();

    float _min = 0.f;
    float _max = 1.f;
    bool _wholeNumbers = false;
    float _value = 0.f;
};
