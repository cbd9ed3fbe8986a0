/*
 * Builds the bar under the banner with the profile badge, the user name and the cash and gold
 * counters. Build places everything in one pass and returns the addresses of the picture and the
 * three labels, so the caller updates the live widgets and not copies.
 */
#include "scenes/menu/TopBarPanel.h"

#include "menu/AvatarSelection.h"
#include "menu/ProfileBadge.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AvatarPictures.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

TopBarPanel TopBarPanel::Build(SceneObject& canvas, AvatarSelection& profile) {
    TopBarPanel top;
    SceneObject& bar = UiKit::Box(canvas, "TopBar", {0, kBannerBottom, 540, 80});
    UiKit::Paint(bar, Palette::TopBar);
    SceneObject& badge = UiKit::Box(bar, "ProfileBadge", {10, 6, 68, 68});
    Image& avatar = UiKit::Paint(badge, Palette::White, false);
    // The badge starts on the first picture, so the list of pictures must not be empty.
    avatar.sprite = AvatarPictures::All().front();
    top.avatar = &avatar;
    badge.AddComponent<ProfileBadge>().profile = &profile;
    top.userName = &UiKit::Label(bar, "UserNameText", {86, 12, 168, 56}, "", 24, Palette::White, UiKit::Bold,
                                 TextAnchor::MiddleLeft);
    // The label ends at 86 + 168 = 254, just short of the cash box at 262, so a long name has to
    // shrink.
    top.userName->ShrinkToFit();

    SceneObject& cashBox = UiKit::Box(bar, "CashBox", {262, 14, 136, 52});
    UiKit::Paint(cashBox, Palette::Shade, false);
    UiKit::Icon(cashBox, "CashIcon", {4, 4, 44, 44}, IconArt::kCash);
    top.cash = &UiKit::Label(cashBox, "CashText", {52, 0, 80, 52}, "0", 26, Palette::White, UiKit::Bold,
                             TextAnchor::MiddleLeft);
    top.cash->ShrinkToFit(8);
    // Starts 8 after the cash box, which ends at 262 + 136 = 398.
    SceneObject& goldBox = UiKit::Box(bar, "GoldBox", {406, 14, 124, 52});
    UiKit::Paint(goldBox, Palette::Shade, false);
    UiKit::Icon(goldBox, "GoldIcon", {6, 6, 40, 40}, IconArt::kGold);
    top.gold = &UiKit::Label(goldBox, "GoldText", {52, 0, 68, 52}, "0", 26, Palette::White, UiKit::Bold,
                             TextAnchor::MiddleLeft);
    top.gold->ShrinkToFit(8);
    return top;
}
