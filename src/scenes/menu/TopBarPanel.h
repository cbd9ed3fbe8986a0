#pragma once

#include "platform/engine/Ref.h"

class AvatarSelection;
class Image;
class SceneObject;
class Text;

// The bar under the menu's top banner: the player's avatar badge and name, and the cash and gold
// counters. It is always shown; the wiring step hands the badge to AvatarSelection and the
// counters to CanvasMainMenu, which write them. The badge's ProfileBadge has `profile` show the
// stored avatar and name on every start.
struct TopBarPanel {
    // The lower edge of the top banner the ad manager shows on the menu; the bar sits right under it.
    static constexpr float kBannerBottom = 84.f;

    Ref<Image> avatar;
    Ref<Text> userName;
    Ref<Text> cash;
    Ref<Text> gold;

    static TopBarPanel Build(SceneObject& canvas, AvatarSelection& profile);
};
