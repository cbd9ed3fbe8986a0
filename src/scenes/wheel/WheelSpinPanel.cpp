/*
 * Builds the text lines and the two buttons of the wheel screen and hands them to the controller.
 * Lines makes the title, message and countdown, then Build adds the buttons. The controller
 * receives the game objects of the message, the countdown and both buttons, and also the spin
 * button component itself. On each button the click sound is added ahead of the controller's
 * action.
 */
#include "scenes/wheel/WheelSpinPanel.h"

#include "core/SoundsManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/wheelkit/SceneButton.h"
#include "rewards/WheelController.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/wheel/WheelWidgets.h"

namespace {
using W = WheelWidgets;

void Lines(SceneObject& ui, WheelController& wheel) {
    Text& title = UiKit::Label(ui, "SpinWheelTitle", W::kTop, {0.f, 205.f}, {500.f, 60.f}, "FORTUNE WHEEL",
                               44, Palette::Gold);
    title.bold = true;

    Text& message = UiKit::Label(ui, "RewardText", W::kTop, {0.f, 735.f}, {520.f, 48.f},
                                 "Spin the wheel for free cash!", 25);
    message.bold = true;
    wheel.rewardText = &message.gameObject();

    Text& countdown =
        UiKit::Label(ui, "TimeText", W::kTop, {0.f, 792.f}, {320.f, 66.f}, "", 32, Palette::Gold);
    countdown.bold = true;
    countdown.alignment = TextAnchor::LowerCenter;
    // The caption is a child of the countdown, so its position is relative to that box and it
    // disappears when the controller switches the countdown's object off.
    Text& caption = UiKit::Label(countdown.gameObject(), "TimeCaption", W::kTop, {0.f, 12.f}, {320.f, 24.f},
                                 "NEXT FREE SPIN IN", 18);
    caption.color = Palette::Lilac;
    wheel.timeText = &countdown.gameObject();
}
}  // namespace

WheelSpinPanel WheelSpinPanel::Build(SceneObject& ui, WheelController& wheel) {
    WheelSpinPanel made;
    Lines(ui, wheel);
    SceneButton& spin = W::Button(ui, "SpinButton", {-125.f, 872.f}, {230.f, 84.f}, "SPIN", Palette::Orange);
    spin.onClick.AddListener(&SoundsManager::Click);
    // The cast picks the StartSpin that takes no arguments; with overloads the bare address would
    // be ambiguous.
    spin.onClick.AddListener(wheel, static_cast<void (WheelController::*)()>(&WheelController::StartSpin));
    wheel.spinButton = &spin;
    wheel.SpinButton = &spin.gameObject();

    Button& collect = UiKit::MakeButton(ui, "CollectButton", W::kTop, {125.f, 872.f}, {230.f, 84.f},
                                        "COLLECT", Palette::Green);
    collect.onClick.AddListener(&SoundsManager::Click);
    collect.onClick.AddListener(wheel, &WheelController::RewardCollect);
    wheel.CollectButton = &collect.gameObject();

    // Over the spin button, and hidden with it.
    made.hintArrow = &UiKit::Label(spin.gameObject(), "HintArrow", W::kTop, {0.f, -26.f}, {60.f, 40.f},
                                   "\u25BC", 30, Palette::Gold);
    return made;
}
