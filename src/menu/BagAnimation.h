#pragma once

#include "platform/engine/Behaviour.h"

// The three steps of the bag reveal in the menu's bag panel, bound to buttons and animation
// events. Each switches on an animator of the menu's bag objects (CanvasMainMenu::instance);
// nothing switches them off again.
class BagAnimation : public Behaviour {
public:
    // The bag's animator, then the zip sound.
    void PlayBagAnimaiton();
    // The bag panel's animator.
    void playCardAnim();
    // The reward and cash buttons' animators.
    void EnableCardsAnimator();
};
