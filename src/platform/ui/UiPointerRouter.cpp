#include "platform/ui/UiPointerRouter.h"

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace {
template <class Fn>
void ForEachListening(SceneObject& object, Fn&& fn) {
    // A hook may add components; those added now hear from the next event on.
    const size_t count = object.components().size();
    for (size_t i = 0; i < count && i < object.components().size(); ++i) {
        Behaviour& b = *object.components()[i];
        if (b.lifecycle().awoken && b.isActiveAndEnabled()) fn(b);
    }
}
}  // namespace

void UiPointerRouter::ProcessInput() {
    const InputState& in = _engine.input();
    // A press by a key or a controller button has no place on screen: it clicks nothing.
    if (in.pointerDown() && in.pressHasPosition()) Press(in.pressPosition());
    if (!_active) return;
    if ((in.pointerHeld() || in.pointerUp()) && in.pointerPosition() != _lastPosition)
        Move(in.pointerPosition());
    if (in.pointerUp()) Release(in.pointerPosition());
}

void UiPointerRouter::Press(glm::vec2 p) {
    Reset();
    _active = true;
    _pressPosition = _lastPosition = p;
    const UiTree::Hit hit = UiTree::RaycastAt(_engine.scenes(), p);
    EndEditsExcept(hit.control);
    _caughtByUi = hit.object != nullptr;
    if (!_caughtByUi) {
        if (SceneObject* target = _findTarget ? _findTarget(p) : nullptr) {
            _worldTarget = target;
            ForEachListening(*target, [](Behaviour& b) { b.OnPointerDown(); });
        }
        return;
    }
    // The first drag-following control above the hit takes drags; a disabled one keeps them from
    // reaching a scroll view behind it.
    for (SceneObject* o = hit.object; o; o = o->parent()) {
        Selectable* draggable = nullptr;
        for (Selectable* s : o->GetComponents<Selectable>())
            if (s->enabled() && s->WantsDrag()) draggable = s;
        if (draggable) {
            if (draggable->IsInteractable()) _dragTarget = draggable;
            break;
        }
    }
    if (hit.control && hit.control->IsInteractable()) {
        _pressed = hit.control;
        _clickEligible = true;
        hit.control->EngineSetPressed(true);
        hit.control->HandlePointerDown(EventAt(p));
    }
}

void UiPointerRouter::Move(glm::vec2 p) {
    const PointerEventData e = EventAt(p);
    if (Selectable* drag = _dragTarget.Get(); drag && !_dragging) {
        // A control that follows drags takes one at once; a button inside a scroll view gives
        // the press up to the view only once the finger has clearly moved.
        const bool own = drag == _pressed.Get();
        if (own || glm::length(p - _pressPosition) >= kDragThreshold) {
            _dragging = true;
            if (Selectable* pressed = _pressed.Get(); pressed && !own) {
                pressed->EngineSetPressed(false);
                _clickEligible = false;
            }
            drag->HandleBeginDrag(e);
        }
    }
    if (Selectable* drag = _dragTarget.Get(); drag && _dragging) drag->HandleDrag(e);
    if (Selectable* pressed = _pressed.Get(); pressed && _clickEligible)
        pressed->EngineSetPressed(UiTree::RaycastAt(_engine.scenes(), p).control == pressed);
    if (SceneObject* target = _worldTarget.Get())
        ForEachListening(*target, [](Behaviour& b) { b.OnPointerDrag(); });
    _lastPosition = p;
}

void UiPointerRouter::Release(glm::vec2 p) {
    const PointerEventData e = EventAt(p);
    if (Selectable* drag = _dragTarget.Get(); drag && _dragging) drag->HandleEndDrag(e);
    if (Selectable* pressed = _pressed.Get()) {
        pressed->EngineSetPressed(false);
        pressed->HandlePointerUp(e);
        // The click goes to the control under the finger at release, and only if it is the one
        // that was pressed.
        if (_clickEligible && pressed->IsInteractable() &&
            UiTree::RaycastAt(_engine.scenes(), p).control == pressed)
            pressed->HandleClick();
    }
    if (SceneObject* target = _worldTarget.Get())
        ForEachListening(*target, [](Behaviour& b) { b.OnPointerUp(); });
    const bool caught = _caughtByUi;
    Reset();
    _caughtByUi = caught;
}

void UiPointerRouter::EndEditsExcept(const Selectable* keep) {
    for (InputField* field : _engine.scenes().FindObjectsOfType<InputField>())
        if (field != keep && field->isFocused()) field->DeactivateInputField();
}

void UiPointerRouter::Reset() {
    if (Selectable* pressed = _pressed.Get()) pressed->EngineSetPressed(false);
    _pressed.Reset();
    _dragTarget.Reset();
    _worldTarget.Reset();
    _active = _caughtByUi = _clickEligible = _dragging = false;
}

std::optional<glm::vec2> UiPointerRouter::ScreenCentreOf(std::string_view name) const {
    return UiTree::ScreenCentreOf(_engine.scenes(), name);
}
