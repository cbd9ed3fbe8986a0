#include "scenes/GamePlayHud.h"

#include <memory>

#include "gameplay/GamePlayImageShow.h"
#include "gameplay/GameUI.h"
#include "gameplay/ReviveEvent.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/levelCompCash.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SliderSweepClip.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
constexpr glm::vec2 kTop{0.5f, 0.f};
constexpr glm::vec2 kTopLeft{0.f, 0.f};
constexpr glm::vec2 kTopRight{1.f, 0.f};
constexpr glm::vec2 kBottom{0.5f, 1.f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec4 kGreen{0.2f, 0.7f, 0.3f, 1.f};
const glm::vec4 kBlue{0.2f, 0.45f, 0.85f, 1.f};
const glm::vec4 kGrey{0.4f, 0.42f, 0.48f, 1.f};
const glm::vec4 kOrange{0.95f, 0.55f, 0.15f, 1.f};
const glm::vec4 kEarlyColour{0.95f, 0.8f, 0.2f, 1.f};
const glm::vec4 kPerfectColour{0.25f, 0.85f, 0.35f, 1.f};
const glm::vec4 kLateColour{0.9f, 0.3f, 0.25f, 1.f};

// Puts one of IconArt's round pictures at the left end of a panel button, the caption beside it.
void WithIcon(Button& button, const char* picture) {
    SceneObject& o = button.gameObject();
    const glm::vec2 size = RectTransform::Of(o).sizeDelta;
    const float side = size.y - 16.f;
    UiKit::Picture(o, "Icon", {0.f, 0.5f}, {8.f + side / 2.f, 0.f}, {side, side}, glm::vec4(1.f)).sprite =
        Sprite::Generated(picture, picture);
    if (SceneObject* caption = o.Find("Caption")) {
        RectTransform& rt = RectTransform::Of(*caption).Stretch(4);
        rt.anchoredPosition.x = side / 2.f;
        rt.sizeDelta.x -= side;
    }
}

SceneObject& GradeLabel(SceneObject& canvas, const char* name, const char* text, glm::vec4 colour) {
    Text& label = UiKit::Label(canvas, name, kBottom, {0.f, -260.f}, {400.f, 80.f}, text, 56, colour);
    label.bold = true;
    label.gameObject().SetActive(false);
    return label.gameObject();
}
}  // namespace

GamePlayHud GamePlayHud::Build(Scene& scene, int ballIconCount) {
    GamePlayHud hud;
    SceneObject& hudCanvas = UiKit::MakeCanvas(scene, "GamePlayCanvas", 0).gameObject();
    hud.canvas = hudCanvas;

    // The top of the screen is left to the banner.
    hud.pause = &UiKit::MakeButton(hudCanvas, kPauseButton, kTopLeft, {60.f, 140.f}, {80.f, 80.f}, "", kGrey);
    if (auto* face = dynamic_cast<Image*>(hud.pause->targetGraphic.Get())) {
        face->sprite = Sprite::Generated("Pause", IconArt::kPause);
        face->color = glm::vec4(1.f);
    }

    SceneObject& goals = UiKit::Box(hudCanvas, "Goals", kTop, {0.f, 140.f}, {220.f, 90.f});
    UiKit::Picture(goals, "Back", kCentre, {0.f, 0.f}, {220.f, 90.f}, {0.f, 0.f, 0.f, 0.45f});
    hud.textScore = &UiKit::Label(goals, "Score", kCentre, {-45.f, 0.f}, {80.f, 80.f}, "0", 52);
    UiKit::Label(goals, "Slash", kCentre, {0.f, 0.f}, {30.f, 80.f}, "/", 44);
    hud.toscore = &UiKit::Label(goals, "Target", kCentre, {45.f, 0.f}, {80.f, 80.f}, "0", 52);

    SceneObject& cash = UiKit::Box(hudCanvas, "Cash", kTopRight, {-80.f, 140.f}, {130.f, 60.f});
    UiKit::Picture(cash, "Coin", {0.f, 0.5f}, {20.f, 0.f}, {40.f, 40.f}, glm::vec4(1.f)).sprite =
        Sprite::Generated("Coin", IconArt::kGold);
    Text& cashLabel = UiKit::Label(cash, "Amount", kCentre, {18.f, 0.f}, {90.f, 60.f}, "0", 30);
    cashLabel.gameObject().AddComponent<ScoreManager>();

    // Balls left: "n/N" over a row of icons, each with a mark while its ball is still to throw.
    SceneObject& balls = UiKit::Box(hudCanvas, "Balls", kBottom, {0.f, -80.f}, {500.f, 90.f});
    hud.chanceText = &UiKit::Label(balls, "ChanceText", {0.f, 0.5f}, {40.f, 0.f}, {50.f, 60.f}, "0", 40);
    hud.fixedText = &UiKit::Label(balls, "FixedText", {0.f, 0.5f}, {85.f, 0.f}, {50.f, 60.f}, "/0", 30);
    for (int i = 0; i < ballIconCount; ++i) {
        Image& icon = UiKit::Picture(balls, "Ball" + std::to_string(i), {0.f, 0.5f}, {140.f + 38.f * i, 0.f},
                                     {34.f, 34.f}, glm::vec4(1.f));
        icon.sprite = Sprite::Generated("BallUsed", IconArt::kBallUsed);
        UiKit::Picture(icon.gameObject(), "Mark", kCentre, {0.f, 0.f}, {34.f, 34.f}, glm::vec4(1.f)).sprite =
            Sprite::Generated("Ball", IconArt::kBall);
        icon.gameObject().SetActive(false);
        hud.ballIcons.emplace_back(icon.gameObject());
    }

    // The timing meter: the needle sweeps 0..15 over early, perfect and late stretches.
    SceneObject& meter = UiKit::Box(hudCanvas, "Meter", kBottom, {0.f, -170.f}, {440.f, 40.f});
    auto& slider = meter.AddComponent<Slider>();
    slider.SetRange(0.f, 15.f);
    slider.interactable = false;  // the needle is the game's, not the finger's
    SceneObject& track = meter.CreateChild("Track");
    // The picture's bands span its width less a 1/64 rim each side: the needle meets them.
    RectTransform::Of(track).Stretch(-7.f);
    auto& trackImage = track.AddComponent<Image>();
    trackImage.sprite = Sprite::Generated("MeterTrack", IconArt::kMeterTrack);
    trackImage.raycastTarget = false;
    SceneObject& handleArea = meter.CreateChild("HandleArea");
    RectTransform::Of(handleArea).Stretch();
    SceneObject& handle = handleArea.CreateChild("Handle");
    auto& handleRect = RectTransform::Of(handle);
    handleRect.sizeDelta = {24.f, 48.f};
    auto& needle = handle.AddComponent<Image>();
    needle.sprite = Sprite::Generated("MeterNeedle", IconArt::kMeterHandle);
    needle.raycastTarget = false;
    slider.handleRect = &handleRect;
    auto& sweep = meter.AddComponent<Animator>();
    sweep.AddClip(std::make_unique<SliderSweepClip>(kMeterPeriod, 0.f, 15.f));
    meter.SetActive(false);
    hud.meter = meter;

    hud.early = GradeLabel(hudCanvas, "Early", "Early!", kEarlyColour);
    hud.perfect = GradeLabel(hudCanvas, "Perfect", "Perfect!", kPerfectColour);
    hud.late = GradeLabel(hudCanvas, "Late", "Late!", kLateColour);

    // Panels sit on their own canvas: the win and loss panels show while the HUD is hidden.
    SceneObject& panels = UiKit::MakeCanvas(scene, "PanelCanvas", 10).gameObject();

    SceneObject& pause = UiKit::Panel(panels, "PausePanel", "Paused");
    hud.resume =
        &UiKit::MakeButton(pause, kResumeButton, kCentre, {0.f, -20.f}, {300.f, 90.f}, "Resume", kGreen);
    hud.pauseHome =
        &UiKit::MakeButton(pause, kHomeButton, kCentre, {0.f, 100.f}, {300.f, 90.f}, "Home", kGrey);
    WithIcon(*hud.resume, IconArt::kPlay);
    WithIcon(*hud.pauseHome, IconArt::kHome);
    hud.pausePanel = pause;

    SceneObject& revive = UiKit::Panel(panels, "RevivePanel", "Out of balls!");
    UiKit::Label(revive, "Offer", kCentre, {0.f, -100.f}, {400.f, 60.f}, "Watch an ad for 2 more balls", 26);
    hud.reviveAd =
        &UiKit::MakeButton(revive, kReviveAdButton, kCentre, {0.f, 0.f}, {320.f, 90.f}, "+2 Balls", kGreen);
    hud.reviveDecline = &UiKit::MakeButton(revive, kReviveDeclineButton, kCentre, {0.f, 120.f}, {320.f, 80.f},
                                           "No thanks", kGrey);
    hud.revivePanel = revive;

    SceneObject& win = UiKit::Panel(panels, "LevelCompletePanel", "Level Complete!");
    UiKit::Label(win, "Reward", kCentre, {0.f, -110.f}, {400.f, 50.f}, "+100", 36, {1.f, 0.85f, 0.2f, 1.f});
    Text& winCash = UiKit::Label(win, "Cash", kCentre, {0.f, -60.f}, {400.f, 50.f}, "0", 30);
    win.AddComponent<levelCompCash>().cash = &winCash;
    hud.next = &UiKit::MakeButton(win, kNextButton, kCentre, {0.f, 30.f}, {300.f, 90.f}, "Next", kGreen);
    hud.winHome = &UiKit::MakeButton(win, kHomeButton, kCentre, {0.f, 150.f}, {300.f, 80.f}, "Home", kGrey);
    WithIcon(*hud.next, IconArt::kNext);
    WithIcon(*hud.winHome, IconArt::kHome);
    hud.levelComplPanel = win;

    SceneObject& fail = UiKit::Panel(panels, "LevelFailPanel", "Level Failed");
    hud.retry = &UiKit::MakeButton(fail, kRetryButton, kCentre, {0.f, 0.f}, {300.f, 90.f}, "Retry", kBlue);
    hud.failHome = &UiKit::MakeButton(fail, kHomeButton, kCentre, {0.f, 120.f}, {300.f, 80.f}, "Home", kGrey);
    WithIcon(*hud.retry, IconArt::kRetry);
    WithIcon(*hud.failHome, IconArt::kHome);
    hud.levelFailPanel = fail;
    return hud;
}

void GamePlayHud::Bind(GameUI& ui, ReviveEvent& decline) const {
    pause->onClick.AddListener(ui, &GameUI::PausePanel);
    resume->onClick.AddListener(ui, &GameUI::Resumebtn);
    pauseHome->onClick.AddListener(ui, &GameUI::HomeBtn);
    reviveAd->onClick.AddListener(ui, &GameUI::ReviveAd);
    reviveDecline->onClick.AddListener(decline, &ReviveEvent::LevelFail);
    next->onClick.AddListener(ui, &GameUI::NextBtn);
    winHome->onClick.AddListener(ui, &GameUI::HomeBtn);
    retry->onClick.AddListener(ui, &GameUI::Reset);
    failHome->onClick.AddListener(ui, &GameUI::HomeBtn);
    ui.textScore = textScore;
    ui.toscore = toscore;
    ui.pausePanel = pausePanel;
    ui.revivePanel = revivePanel;
    ui.levelComplPanel = levelComplPanel;
    ui.levelFailPanel = levelFailPanel;
}
