#pragma once

#include "platform/engine/Ref.h"

class BagAnimation;
class Button;
class CanvasMainMenu;
class SceneObject;

// The bag dialog ("BagPanel", behind BAG): a zipped leather bag (BagArt). OPEN shakes it and
// unzips it (BagAnimation drives the animators): the bag shows the cash inside, a burst of light
// comes up behind it, and the prize pops in: the "+200" tag and WATCH AD under it. Both pay the
// prize through a watched rewarded ad (CanvasMainMenu::rewardAds), as the menu's +200 does, so
// nothing is paid without an ad. The close button is a picture in the card's corner. Closed and
// opened again, the bag stays as it was (open once opened) until the menu is built anew. Starts
// hidden.
struct BagPanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> bag;
    Ref<SceneObject> rewardButton;
    Ref<SceneObject> cashButton;
    Ref<Button> close;  // the back key's

    static BagPanel Build(SceneObject& canvas, CanvasMainMenu& menu, BagAnimation& bagAnimation);
};
