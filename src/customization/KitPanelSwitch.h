#pragma once

#include <vector>

#include "platform/engine/Ref.h"

class SceneObject;

// The tab switch shared by the twin skin shop `Customize` and the item selector: Btn_ID 0 or 1
// opens the kit bar on shirts, 2 shorts, 3 shoes, 4 the balls, 5 the character panel; the markers
// (0 kit, 1-3 its shirt, shorts and shoe tabs, 4 balls, 5 characters) follow. Other values change
// nothing. Nothing is refreshed.
struct KitPanelSwitch {
    Ref<SceneObject> kitsIconBar, shirtParent, shortParent, shoeParent, ballParent, playerParent;
    std::vector<Ref<SceneObject>> headerSelectedButton;

    void Apply(int Btn_ID) const;
};
