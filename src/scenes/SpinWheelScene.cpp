/*
 * Assembles the fortune wheel scene in one pass, creating objects, adding components and handing
 * references between them. The controller is made before the stage and both panels, which receive
 * it, and the later wiring meets them through it. The timer takes its text and buttons from the
 * controller's fields, while the hint arrow and the back key use what the panels return, so those
 * steps have to follow the panels.
 */
#include "scenes/SpinWheelScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/wheelkit/HintArrow.h"
#include "platform/wheelkit/SceneButton.h"
#include "rewards/Timer.h"
#include "rewards/WheelController.h"
#include "scenes/BackKey.h"
#include "scenes/Palette.h"
#include "scenes/RewardContent.h"
#include "scenes/SoundRig.h"
#include "scenes/TopBannerOnStart.h"
#include "scenes/UiKit.h"
#include "scenes/sound/WheelSounds.h"
#include "scenes/wheel/WheelHeaderPanel.h"
#include "scenes/wheel/WheelSpinPanel.h"
#include "scenes/wheel/WheelStage.h"

namespace {
void BuildCameraAndLight(Scene& s) {
    auto& camera = s.CreateObject("SpinWheelCamera");
    camera.transform().localPosition = {0.f, 0.f, -WheelStage::kCameraDistance};
    auto& cam = camera.AddComponent<Camera>();
    cam.fieldOfView = 60.f;
    cam.backgroundColor = Palette::WheelSky;
    cam.backgroundTopColor = Palette::WheelSkyTop;
    SceneObject& light = s.CreateObject("SpinWheelLight");
    light.transform().SetLocalEulerAngles({-30.f, 20.f, 0.f});
    light.AddComponent<Light>().ambientColor = {0.55f, 0.5f, 0.6f};
}

// The wheel's root: its spin sound and its controller, with the content's spin.
WheelController& PlaceController(SceneObject& root, const RewardContent& rewards) {
    auto& source = root.AddComponent<AudioSource>();
    // The source gets no clip here, as the clip goes to the controller's spinSound. Looping lets
    // the sound outlast its clip, since the content decides how long the spin takes.
    source.loop = true;
    auto& wheel = root.AddComponent<WheelController>();
    wheel.spinSound = WheelSounds::SpinLoop();
    wheel.mainRotTime = static_cast<float>(rewards.turnSeconds);
    wheel.mainRotEase = rewards.ease;
    wheel.spinSpeedMultiplier = rewards.turns;
    // The in and out rotations are fixed here, so new content changes the main spin but not these.
    wheel.inRotTime = 0.35f;
    wheel.inRotAngle = 8.f;
    wheel.outRotTime = 0.5f;
    wheel.outRotAngle = 6.f;
    wheel.arrowBlinkCount = 3;
    return wheel;
}
}  // namespace

void SpinWheelScene::Build(Scene& s) {
    // The temporary content lives only until this call returns, so whatever is kept past the build
    // must be a copy.
    Build(s, RewardContent());
}

void SpinWheelScene::Build(Scene& s, const RewardContent& rewards) {
    SoundRig::Place(s);
    s.CreateObject("TopBanner").AddComponent<TopBannerOnStart>();
    BuildCameraAndLight(s);
    SceneObject& root = s.CreateObject("FortuneWheel");
    WheelController& wheel = PlaceController(root, rewards);
    WheelStage::Build(root, wheel, rewards);

    SceneObject& ui = UiKit::MakeCanvas(s, "SpinWheelCanvas", 0).gameObject();
    const WheelHeaderPanel header = WheelHeaderPanel::Build(ui, wheel);
    const WheelSpinPanel spin = WheelSpinPanel::Build(ui, wheel);
    // The wiring step: the hint arrow over the spin button belongs to the wheel.
    auto& hint = root.AddComponent<HintArrow>();
    // The component sits on the wheel's root, but the object it drives is in the canvas, so both
    // must exist by now.
    hint.arrow = &spin.hintArrow->gameObject();
    wheel.arrowBeviour = &hint;

    auto& timer = s.CreateObject("WheelTimer").AddComponent<Timer>();
    timer.timeText = wheel.timeText;
    timer.CollectButton = wheel.CollectButton;
    timer.SpinButton = wheel.SpinButton;
    // Escape leaves the wheel, as its home button does.
    BackKey::Place(s, {Ref<Button>(header.menu.Get())});
}
