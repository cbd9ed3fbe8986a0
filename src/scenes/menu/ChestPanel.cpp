#include "scenes/menu/ChestPanel.h"

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/CashCountUp.h"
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
    chest.msToWait = static_cast<float>(rewards.chestWaitHours * 3600.0 * 1000.0);
    // First the chest locks and stores its opening, then the menu pays (its click sound included).
    UiKit::OnClick(button, UiKit::Call(chest, &Chest::ChestClick), UiKit::ClickSound::ByHandler);
    // The payment counts into the top bar's balance with a tick (the counter is made after the
    // menu, so its count shows over the menu's own refresh of that label).
    auto& counter = button.gameObject().AddComponent<CashCountUp>();
    made.counter = &counter;
    const int cash = rewards.chestCash;
    UiKit::OnClick(
        button,
        [menu = Ref<CanvasMainMenu>(menu), count = Ref<CashCountUp>(counter), cash] {
            CanvasMainMenu* m = menu.Get();
            if (!m) return;
            const int before = GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash);
            m->GiveCashReward(cash);
            if (CashCountUp* c = count.Get()) {
                c->label = m->Cash;
                c->CountFrom(before);
            }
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
