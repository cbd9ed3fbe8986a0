#pragma once

#include "customization/SkinShop.h"

// The skin shop twin with a character tab: TogglePanel switches the kit bar (0-3), the balls
// (4) and the character panel (5) without refreshing anything; it has no particle effect, no
// set-up of its own (the scene wires Next, purchase and selected) and closing the
// not-enough-cash panel only hides it. Wiring: `headerSelectedButton` has 6 markers.
class Customize : public SkinShop {
public:
    Ref<SceneObject> playerParent;
    Ref<SceneObject> kitsIconBar;

    Customize() : SkinShop({false, true, false, "character index"}) {}

    void TogglePanel(int Btn_ID);
    void CloseCashPanel() override;
};
