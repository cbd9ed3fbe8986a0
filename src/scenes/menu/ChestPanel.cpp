/*
 * Builds the chest button, its countdown label and the skip button on the first screen, and
 * returns references to them. One press of the chest runs two handlers in the order they are
 * added: the Chest behaviour first, then the menu's cash payment.
 */
#include "scenes/menu/ChestPanel.h"

#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/Chest.h"
#include "scenes/Palette.h"
#include "scenes/RewardContent.h"
#include "scenes/UiKit.h"
#include "scenes/art/WheelArt.h"

ChestPanel ChestPanel::Build(SceneObject& firstScreen, CanvasMainMenu& menu, const RewardContent& rewards) {
    ChestPanel made;
    // x 12..144: the +200 button's place (396..528) mirrored.
    WheelArt::RegisterChestIcon();
    Button& button =
        UiKit::MakeButton(firstScreen, "ChestButton", {12, 244, 132, 56}, "CHEST", Palette::Orange, 20);
    UiKit::WithIcon(button, WheelArt::kChestIcon, 44, 4);
    auto& chest = button.gameObject().AddComponent<Chest>();
    // Hours become milliseconds: a wait of 2 hours gives 2 * 3600 * 1000 = 7,200,000. The product
    // is worked out in double and narrowed to float last.
    chest.msToWait = static_cast<float>(rewards.chestWaitHours * 3600.0 * 1000.0);
    // First the chest locks and stores its opening, then the menu pays (its click sound included).
    UiKit::OnClick(button, UiKit::Call(chest, &Chest::ChestClick), UiKit::ClickSound::ByHandler);
    // Copied into the handler below, so a later press does not need `rewards` to exist still.
    const int cash = rewards.chestCash;
    UiKit::OnClick(
        button,
        [menu = Ref<CanvasMainMenu>(menu), cash] {
            // If the menu is gone, the press pays nothing.
            if (CanvasMainMenu* m = menu.Get()) m->GiveCashReward(cash);
        },
        UiKit::ClickSound::ByHandler);
    Text& timer =
        UiKit::Label(firstScreen, "ChestTimer", {12, 302, 132, 26}, "Ready!", 18, Palette::Gold, UiKit::Bold);
    chest.chestTimer = &timer;
    Button& skip = UiKit::MakeButton(firstScreen, "ChestSkipButton", {12, 332, 132, 40}, "\u25B6 SKIP WAIT",
                                     Palette::Blue, 15);
    UiKit::OnClick(skip, UiKit::Call(chest, &Chest::rewardAds), UiKit::ClickSound::ByHandler);
    made.chest = &chest;
    made.button = &button;
    made.skip = &skip;
    made.timer = &timer;
    return made;
}
