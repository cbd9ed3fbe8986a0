#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/EngineService.h"
#include "platform/engine/Ref.h"

class Engine;
class SceneManager;
class SceneObject;
class Selectable;

// Plays the UI and the throw from the keyboard or a game controller. Tab / BackTab move a
// keyboard focus through the controls a player could click now (see CanFocus) in reading order,
// wrapping; the arrows move it to the nearest such control in their direction. Return or Space
// presses the focused control, by a pointer press and release at its centre, while the focus ring
// is shown; with no ring shown they make a pointerless press (the throw). While an input field is
// being edited every key is left to it. A pointer press hides the ring, and so does the focused
// control going away; the next Tab or arrow shows it again.
// Wiring: added by the windowed runner (and by tests) after the UiPointerRouter; needs no setup.
// Order: keys are read in ProcessInput, so a press it makes reaches the game in the next frame;
// the ring is placed in LateUpdate, after the frame's changes to the UI, on an overlay canvas of
// the kept objects ("FocusRing") that is made the first time the focus is used, so a game played
// with the pointer alone never has it.
class UiFocusNavigator : public EngineService {
public:
    static constexpr int kRingSortingOrder = 30000;
    static constexpr float kRingThickness = 4.f;
    static constexpr float kRingMargin = 4.f;

    // True while something drawn over the UI (a full-screen ad) takes the screen: the keys
    // then do nothing here and the ring is not drawn, so no key presses what the player cannot see.
    using Blocker = std::function<bool()>;

    explicit UiFocusNavigator(Engine& engine) : _engine(engine) {}

    void SetBlocker(Blocker blocker) { _blocked = std::move(blocker); }

    void ProcessInput() override;
    void LateUpdate() override;
    void SceneUnloading() override;

    // Interactable, not a drag control, shown on a screen-space canvas inside the screen, and
    // the control a press at its centre would reach (nothing covers it).
    [[nodiscard]] static bool CanFocus(const SceneManager& scenes, const Selectable& control);
    // The controls that CanFocus, in reading order: rows from the top, left to right in a row.
    [[nodiscard]] static std::vector<Selectable*> FocusOrder(const SceneManager& scenes);
    // True while an input field takes the keyboard.
    [[nodiscard]] static bool Editing(const SceneManager& scenes);

    [[nodiscard]] Selectable* focused() const { return _shown ? _focused.Get() : nullptr; }
    [[nodiscard]] bool ringShown() const { return _shown; }
    [[nodiscard]] SceneObject* ring() const { return _ring.Get(); }

private:
    void Step(int by);
    void MoveToward(glm::vec2 direction);
    void Focus(Selectable* control);
    void Press(Selectable& control);
    void PlaceRing();
    SceneObject& Ring();

    [[nodiscard]] bool Blocked() const { return _blocked && _blocked(); }

    Engine& _engine;
    Blocker _blocked;
    Ref<Selectable> _focused;
    Ref<SceneObject> _ring;
    bool _shown = false;
    std::optional<glm::vec2> _ownPress;  // where its own queued press lands: it keeps the ring
};
