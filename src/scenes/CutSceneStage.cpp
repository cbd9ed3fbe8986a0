#include "scenes/CutSceneStage.h"

#include "gameplay/CoveredByPanel.h"
#include "gameplay/CutSceneDolly.h"
#include "gameplay/CutSceneSkip.h"
#include "gameplay/GameUI.h"
#include "gameplay/RoundIntro.h"
#include "gameplay/RoundSummary.h"
#include "gameplay/WinCelebration.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/CourtLayout.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
constexpr glm::vec2 kTop{0.5f, 0.f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 1.f};

// A screen canvas inside a cut-scene object, above the HUD and under the panels.
SceneObject& Overlay(SceneObject& cut, const char* name) {
    SceneObject& object = cut.CreateChild(name);
    RectTransform::Of(object);
    object.AddComponent<Canvas>().sortingOrder = 4;
    return object;
}

Text& Title(SceneObject& canvas, const char* name, float y, const char* text, int size, glm::vec4 colour) {
    Text& t = UiKit::Label(canvas, name, kTop, {0.f, y}, {520.f, size * 1.4f}, text, size, colour);
    t.bold = true;
    return t;
}

// A dark band behind a cut-scene's titles, from `top` to `bottom` on the screen.
Image& Band(SceneObject& canvas, float top, float bottom) {
    return UiKit::Picture(canvas, "TitleBand", kTop, {0.f, (top + bottom) / 2.f}, {540.f, bottom - top},
                          Palette::HudBack);
}

// A tap cuts the cut-scene short once it has shown for `lockedSeconds`; from then on "Tap to
// skip" says so at the foot of the screen.
void Skippable(SceneObject& cut, SceneObject& canvas, double lockedSeconds) {
    auto& skip = cut.AddComponent<CutSceneSkip>();
    skip.lockedSeconds = lockedSeconds;
    SceneObject& hint = UiKit::Box(canvas, "SkipHint", kBottom, {0.f, -70.f}, {220.f, 50.f});
    UiKit::Picture(hint, "Back", kCentre, {0.f, 0.f}, {220.f, 50.f}, Palette::HudBack);
    UiKit::Label(hint, "Caption", kCentre, {0.f, 0.f}, {210.f, 44.f}, "Tap to skip", 26, Palette::White);
    hint.SetActive(false);
    skip.hint = hint;
}

// The cut-scene camera creeps `closer` metres along its view and settles.
void Creep(SceneObject& camera, float closer, float seconds) {
    auto& dolly = camera.AddComponent<CutSceneDolly>();
    dolly.fromPosition = camera.transform().localPosition;
    dolly.fromEuler = dolly.toEuler = camera.transform().localEulerAngles();
    dolly.toPosition = dolly.fromPosition + camera.transform().localRotation * glm::vec3(0.f, 0.f, closer);
    dolly.seconds = seconds;
}
}  // namespace

void CutSceneStage::DressOpening(SceneObject& cut, Camera& camera, SceneObject& stand) {
    SceneObject& canvas = Overlay(cut, "OpeningTitles");
    Image& band = Band(canvas, 160.f, 360.f);
    auto& intro = cut.AddComponent<RoundIntro>();
    intro.camera = &camera;
    intro.stand = &stand;
    intro.ring = CourtLayout::RingCentre();
    // Under the banner, over the court's far end while the camera is low by the ring.
    intro.levelLabel = &Title(canvas, "LevelTitle", 200.f, "LEVEL 1", 64, Palette::Gold);
    intro.targetLabel = &Title(canvas, "TargetTitle", 280.f, "", 40, Palette::White);
    intro.courtLabel = &Title(canvas, "CourtTitle", 335.f, "", 26, Palette::PaleBlue);
    intro.titles = {Ref<Graphic>(band), Ref<Graphic>(intro.levelLabel), Ref<Graphic>(intro.targetLabel),
                    Ref<Graphic>(intro.courtLabel)};
    Skippable(cut, canvas, CutSceneSkip::kOpeningLockSeconds);
}

void CutSceneStage::DressWin(SceneObject& cut, SceneObject& camera) {
    Creep(camera, 0.8f, 5.f);
    // Confetti in four colours, raining over the player from above his head.
    const glm::vec4 colours[] = {Palette::Red, Palette::Gold, Palette::Blue, Palette::Green};
    auto& win = cut.AddComponent<WinCelebration>();
    win.reward = GameUI::kLevelReward;
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = cut.CreateChild("Confetti" + std::to_string(i));
        o.transform().localPosition = {-0.6f + 0.4f * (i - 1.5f), 3.6f, -6.4f};
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.shape = ParticleSystem::Shape::Dot;
        ps.startColor = colours[i];
        ps.burstCount = 45;
        ps.rateOverTime = 18.f;
        ps.duration = 4.f;
        ps.startSpeed = 2.6f;
        ps.startLifetime = 2.4f;
        ps.startSize = 0.1f;
        ps.gravityModifier = 0.12f;
        ps.useUnscaledTime = true;
        ps.seed = 11u + static_cast<unsigned>(i);
        win.confetti.emplace_back(ps);
    }

    SceneObject& canvas = Overlay(cut, "WinTitles");
    Band(canvas, 160.f, 380.f);
    Title(canvas, "WinTitle", 200.f, "LEVEL COMPLETE", 52, Palette::Gold);
    auto& summary = canvas.AddComponent<RoundSummary>();
    summary.levelLabel = &Title(canvas, "WinLevel", 262.f, "", 30, Palette::White);
    // The cash coming in: the banknote, the balance counting up and the reward beside it.
    SceneObject& cash = UiKit::Box(canvas, "WinCash", kTop, {0.f, 330.f}, {300.f, 70.f});
    UiKit::Picture(cash, "Back", kCentre, {0.f, 0.f}, {300.f, 70.f}, Palette::HudBack);
    UiKit::Picture(cash, "Coin", {0.f, 0.5f}, {40.f, 0.f}, {50.f, 50.f}, Palette::White).sprite =
        Sprite::Generated("Cash", IconArt::kCash);
    win.cash = &UiKit::Label(cash, "Balance", kCentre, {-10.f, 0.f}, {140.f, 64.f}, "0", 40);
    win.cash->bold = true;
    UiKit::Label(cash, "Reward", {1.f, 0.5f}, {-50.f, 0.f}, {90.f, 50.f},
                 "+" + std::to_string(GameUI::kLevelReward), 28, Palette::PrizeGold);
}

void CutSceneStage::DressLoss(SceneObject& cut, SceneObject& camera, SceneObject& lossPanel) {
    Creep(camera, 0.6f, 5.f);
    SceneObject& canvas = Overlay(cut, "LossTitles");
    // The titles step aside for the loss panel, which comes up over the cut-scene.
    SceneObject& titles = UiKit::Fill(canvas, "Titles");
    auto& cover = canvas.AddComponent<CoveredByPanel>();
    cover.panel = &lossPanel;
    cover.content = &titles;
    // Evening falls on the court: a dim blue shade over it.
    UiKit::Paint(UiKit::Fill(titles, "LossShade"), Palette::LossShade, false);
    Band(titles, 160.f, 360.f);
    Title(titles, "LossTitle", 200.f, "LEVEL FAILED", 56, Palette::Late);
    auto& summary = canvas.AddComponent<RoundSummary>();
    Title(titles, "LossCaption", 268.f, "Goals scored", 26, Palette::PaleBlue);
    summary.scoreLabel = &Title(titles, "LossScore", 318.f, "", 48, Palette::White);
    Skippable(cut, titles, 0.0);
}
