#pragma once

#include "platform/engine/Ref.h"

class BagAnimation;
class CanvasMainMenu;
class SceneObject;

// The bag dialog ("BagPanel", behind BAG): OPEN shakes the bag open (BagAnimation drives the
// animators), the panel's glow comes up, and the two prizes pop in: +200 for an ad and +50 cash.
// The close button is a picture in the card's corner. Starts hidden.
struct BagPanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> bag;
    Ref<SceneObject> rewardButton;
    Ref<SceneObject> cashButton;

    static BagPanel Build(SceneObject& canvas, CanvasMainMenu& menu, BagAnimation& bagAnimation);
};
