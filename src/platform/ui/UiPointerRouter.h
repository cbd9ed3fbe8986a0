#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/engine/EngineService.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEventData.h"

class Engine;
class InputField;
class SceneObject;
class Selectable;

// Routes the pointer to the UI and to the 3D scene, once per frame after input is read (so it
// works at time scale 0). A press goes to the topmost object that catches the pointer on the
// drawn screen-space canvases (see Canvas for the stacking, Graphic and Selectable for what
// catches); the control it belongs to gets the press, and if the pointer is released over that
// same control it gets the click. A press no UI catches goes to the object the pointer target
// finder names (the physics world fills it in: the collider under the pointer), whose behaviours
// get OnPointerDown, then OnPointerDrag on each frame the held pointer moves, and OnPointerUp on
// release wherever the pointer is. Drags go to sliders, scrollbars and scroll views. A press
// anywhere but on a focused input field ends its edit. The global Input state is untouched:
// Input::GetMouseButtonDown(0) still reports every press, caught or not. A pointerless press
// (a key, a controller button) goes to nothing here.
class UiPointerRouter : public EngineService {
public:
    // The object of the collider with pointer hooks under a point of the reference layout, or
    // nullptr.
    using PointerTargetFinder = std::function<SceneObject*(glm::vec2 screenPoint)>;
    // How far (reference pixels) a press on a button inside a scroll view must move before it
    // becomes a drag of the view.
    static constexpr float kDragThreshold = 10.f;

    explicit UiPointerRouter(Engine& engine) : _engine(engine) {}

    void SetPointerTargetFinder(PointerTargetFinder finder) { _findTarget = std::move(finder); }

    void ProcessInput() override;
    void SceneUnloading() override { Reset(); }

    // Whether the current (or last) press was caught by the UI.
    [[nodiscard]] bool pressCaughtByUi() const { return _caughtByUi; }
    [[nodiscard]] Selectable* pressedControl() const { return _pressed.Get(); }
    [[nodiscard]] Selectable* dragTarget() const { return _dragTarget.Get(); }
    [[nodiscard]] SceneObject* pressedSceneObject() const { return _worldTarget.Get(); }
    // The centre of the topmost shown UI object with this name or path, for scripted clicks.
    [[nodiscard]] std::optional<glm::vec2> ScreenCentreOf(std::string_view name) const;

private:
    void Press(glm::vec2 p);
    void Move(glm::vec2 p);
    void Release(glm::vec2 p);
    void EndEditsExcept(const Selectable* keep);
    void Reset();
    [[nodiscard]] PointerEventData EventAt(glm::vec2 p) const {
        return {p, _pressPosition, p - _lastPosition};
    }

    Engine& _engine;
    PointerTargetFinder _findTarget;
    Ref<Selectable> _pressed;
    Ref<Selectable> _dragTarget;
    Ref<SceneObject> _worldTarget;
    bool _active = false;
    bool _caughtByUi = false;
    bool _clickEligible = false;
    bool _dragging = false;
    glm::vec2 _pressPosition{0.f};
    glm::vec2 _lastPosition{0.f};
};
