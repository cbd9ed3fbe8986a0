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
// Wiring: Place, one line at the end of a scene's build, with the button names topmost first
// (the dialogs' close buttons before the button behind them all).
// Order: reads the key in Update; presses at most one button per Escape.
class BackKey : public Behaviour {
public:
    std::vector<Ref<Button>> buttons;  // tried in order

    // Adds a "BackKey" object to the scene with the named buttons that exist in it.
    static BackKey& Place(Scene& scene, std::initializer_list<const char*> buttonNames);

    void Update() override;
};
