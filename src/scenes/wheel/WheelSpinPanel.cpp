#include "scenes/wheel/WheelSpinPanel.h"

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

void Lines(SceneObject& ui, WheelSpinPanel& made) {
    Text& title = UiKit::Label(ui, "SpinWheelTitle", W::kTop, {0.f, 205.f}, {500.f, 60.f}, "FORTUNE WHEEL",
                               44, Palette::Gold);
    title.bold = true;

    Text& message = UiKit::Label(ui, "RewardText", W::kTop, {0.f, 735.f}, {520.f, 48.f},
                                 "Spin the wheel for free coins!", 25);
    message.bold = true;
    made.message = &message;

    Text& countdown =
        UiKit::Label(ui, "TimeText", W::kTop, {0.f, 792.f}, {320.f, 66.f}, "", 32, Palette::Gold);
    countdown.bold = true;
    countdown.alignment = TextAnchor::LowerCenter;
    Text& caption = UiKit::Label(countdown.gameObject(), "TimeCaption", W::kTop, {0.f, 12.f}, {320.f, 24.f},
                                 "NEXT FREE SPIN IN", 18);
    caption.color = Palette::Lilac;
    made.countdown = &countdown;
}
}  // namespace

WheelSpinPanel WheelSpinPanel::Build(SceneObject& ui, WheelController& wheel) {
    WheelSpinPanel made;
    Lines(ui, made);
    SceneButton& spin = W::Button(ui, "SpinButton", {-125.f, 872.f}, {230.f, 84.f}, "SPIN", Palette::Orange);
    spin.onClick.AddListener(W::PlayClick);
    spin.onClick.AddListener(wheel, static_cast<void (WheelController::*)()>(&WheelController::StartSpin));
    made.spin = &spin;

    Button& collect = UiKit::MakeButton(ui, "CollectButton", W::kTop, {125.f, 872.f}, {230.f, 84.f},
                                        "COLLECT", Palette::Green);
    collect.onClick.AddListener(W::PlayClick);
    collect.onClick.AddListener(wheel, &WheelController::RewardCollect);
    made.collect = &collect;

    // Over the spin button, and hidden with it.
    made.hintArrow = &UiKit::Label(spin.gameObject(), "HintArrow", W::kTop, {0.f, -26.f}, {60.f, 40.f},
                                   "\u25BC", 30, Palette::Gold);
    return made;
}
