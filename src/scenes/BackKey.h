#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class Scene;

// Escape (a controller's B, Android's back) as the player expects it: it presses the first of
// the scene's back buttons the player could click now, which runs that button's own handler
// (close the open dialog, leave the panel, pause the round, open the exit dialog). A key taken
// by an input field's edit does nothing here.
// Wiring: Place, one line at the end of a scene's build, with the buttons the panels made, topmost
// first (the dialogs' close buttons before the button behind them all). Every entry is required:
// an empty one (a panel that did not hand its button over) is reported as missing wiring when the
// scene is built, so the scene tests catch it.
// Order: reads the key in Update; presses at most one button per Escape.
class BackKey : public Behaviour {
public:
    std::vector<Ref<Button>> buttons;  // tried in order

    // Adds a "BackKey" object to the scene with these buttons, empty ones kept (and reported).
    static BackKey& Place(Scene& scene, std::initializer_list<Ref<Button>> backButtons);

    void DeclareRequired(RequiredRefs& need) const override { need("buttons", buttons); }

    void Update() override;
};
