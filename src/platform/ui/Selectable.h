#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEventData.h"

class Graphic;
class RectTransform;

// Tints a control's target graphic shows in each state.
struct ColorBlock {
    glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls the pointer works (Button, Slider, Scrollbar, InputField, ScrollRect).
// A control is hit through its own rect (it needs a RectTransform) and through the graphics of
// its descendants that have no control of their own. A control that is not interactable still
// catches the press, so nothing beneath it reacts, but does nothing with it. The UiPointerRouter
// calls the Handle* hooks; game code does not.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Interactable, enabled and on an active object.
    [[nodiscard]] bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // Held down by the pointer, which is still over it.
    [[nodiscard]] bool isPressed() const { return _pressed && IsInteractable(); }
    // The tint the target graphic is drawn with in the current state.
    [[nodiscard]] glm::vec4 CurrentTint() const;
    [[nodiscard]] RectTransform* rectTransform() const;

    // Controls that follow a drag (sliders, scrollbars, scroll views) take it at once when
    // pressed directly; a drag that starts on a button inside a scroll view goes to the view
    // once it has moved a few pixels, and the button then gets no click.
    [[nodiscard]] virtual bool WantsDrag() const { return false; }

    virtual void HandlePointerDown(const PointerEventData& e) {}
    virtual void HandlePointerUp(const PointerEventData& e) {}
    // Release over the control that was pressed.
    virtual void HandleClick() {}
    virtual void HandleBeginDrag(const PointerEventData& e) {}
    virtual void HandleDrag(const PointerEventData& e) {}
    virtual void HandleEndDrag(const PointerEventData& e) {}

    void EngineSetPressed(bool pressed) { _pressed = pressed; }

    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};
