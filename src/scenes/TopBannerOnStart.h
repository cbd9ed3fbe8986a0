#pragma once

#include "platform/engine/Behaviour.h"

// Asks the ad manager for the top banner when its scene starts, as the menu and the level do
// for themselves: a screen whose own behaviours do not ask for it (the spin wheel) places one.
// Time: once, in Start. Wiring: none; without an ad manager it does nothing.
class TopBannerOnStart : public Behaviour {
public:
    void Start() override;
};
