#include "scenes/GamePlayHud.h"

#include <initializer_list>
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
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
constexpr glm::vec2 kTop{0.5f, 0.f};
constexpr glm::vec2 kTopLeft{0.f, 0.f};
constexpr glm::vec2 kTopRight{1.f, 0.f};
constexpr glm::vec2 kBottom{0.5f, 1.f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// The level panels' buttons carry their picture 8 pixels in from the left, top and bottom edges.
void PanelIcon(Button& button, const char* picture) {
    const float height = RectTransform::Of(button.gameObject()).sizeDelta.y;
    UiKit::WithIcon(button, picture, height - 16.f, 8.f);
}

// A button of a level panel, centred across it `y` below the panel's middle; `icon` may be null.
struct PanelButton {
    const char* name;  // the autoplayer presses it by name
    const char* caption;
    glm::vec4 colour;
    float y;
    glm::vec2 size;
    const char* icon;
    Ref<Button> GamePlayHud::*field;  // where the HUD keeps it, for Bind
};

void AddButtons(SceneObject& panel, GamePlayHud& hud, std::initializer_list<PanelButton> buttons) {
    for (const PanelButton& b : buttons) {
        Button& button = UiKit::MakeButton(panel, b.name, kCentre, {0.f, b.y}, b.size, b.caption, b.colour);
        if (b.icon) PanelIcon(button, b.icon);
        hud.*b.field = &button;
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
    hud.pause = &UiKit::MakeButton(hudCanvas, kPauseButton, kTopLeft, {60.f, 140.f}, {80.f, 80.f}, "",
                                   Palette::DeepGrey);
    UiKit::PictureFace(*hud.pause, "Pause", IconArt::kPause);

    SceneObject& goals = UiKit::Box(hudCanvas, "Goals", kTop, {0.f, 140.f}, {220.f, 90.f});
    UiKit::Picture(goals, "Back", kCentre, {0.f, 0.f}, {220.f, 90.f}, Palette::HudBack);
    hud.textScore = &UiKit::Label(goals, "Score", kCentre, {-45.f, 0.f}, {80.f, 80.f}, "0", 52);
    UiKit::Label(goals, "Slash", kCentre, {0.f, 0.f}, {30.f, 80.f}, "/", 44);
    hud.toscore = &UiKit::Label(goals, "Target", kCentre, {45.f, 0.f}, {80.f, 80.f}, "0", 52);

    SceneObject& cash = UiKit::Box(hudCanvas, "Cash", kTopRight, {-80.f, 140.f}, {130.f, 60.f});
    UiKit::Picture(cash, "Coin", {0.f, 0.5f}, {20.f, 0.f}, {40.f, 40.f}, Palette::White).sprite =
        Sprite::Generated("Coin", IconArt::kGold);
    Text& cashLabel = UiKit::Label(cash, "Amount", kCentre, {18.f, 0.f}, {90.f, 60.f}, "0", 30);
    cashLabel.ShrinkToFit(8);
    cashLabel.gameObject().AddComponent<ScoreManager>();

    // Balls left: "n/N" over a row of icons, each with a mark while its ball is still to throw.
    SceneObject& balls = UiKit::Box(hudCanvas, "Balls", kBottom, {0.f, -80.f}, {500.f, 90.f});
    hud.chanceText = &UiKit::Label(balls, "ChanceText", {0.f, 0.5f}, {40.f, 0.f}, {50.f, 60.f}, "0", 40);
    hud.fixedText = &UiKit::Label(balls, "FixedText", {0.f, 0.5f}, {85.f, 0.f}, {50.f, 60.f}, "/0", 30);
    for (int i = 0; i < ballIconCount; ++i) {
        Image& icon = UiKit::Picture(balls, "Ball" + std::to_string(i), {0.f, 0.5f}, {140.f + 38.f * i, 0.f},
                                     {34.f, 34.f}, Palette::White);
        icon.sprite = Sprite::Generated("BallUsed", IconArt::kBallUsed);
        UiKit::Picture(icon.gameObject(), "Mark", kCentre, {0.f, 0.f}, {34.f, 34.f}, Palette::White).sprite =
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

    hud.early = GradeLabel(hudCanvas, "Early", "Early!", Palette::Early);
    hud.perfect = GradeLabel(hudCanvas, "Perfect", "Perfect!", Palette::Perfect);
    hud.late = GradeLabel(hudCanvas, "Late", "Late!", Palette::Late);

    // Panels sit on their own canvas: the win and loss panels show while the HUD is hidden.
    SceneObject& panels = UiKit::MakeCanvas(scene, "PanelCanvas", 10).gameObject();

    SceneObject& pause = UiKit::Panel(panels, "PausePanel", "Paused");
    AddButtons(pause, hud,
               {
                   {kResumeButton,
                    "Resume",
                    Palette::DeepGreen,
                    -20.f,
                    {300.f, 90.f},
                    IconArt::kPlay,
                    &GamePlayHud::resume},
                   {kHomeButton,
                    "Home",
                    Palette::DeepGrey,
                    100.f,
                    {300.f, 90.f},
                    IconArt::kHome,
                    &GamePlayHud::pauseHome},
               });
    hud.pausePanel = pause;

    SceneObject& revive = UiKit::Panel(panels, "RevivePanel", "Out of balls!");
    UiKit::Label(revive, "Offer", kCentre, {0.f, -100.f}, {400.f, 60.f}, "Watch an ad for 2 more balls", 26);
    AddButtons(revive, hud,
               {
                   {kReviveAdButton,
                    "+2 Balls",
                    Palette::DeepGreen,
                    0.f,
                    {320.f, 90.f},
                    nullptr,
                    &GamePlayHud::reviveAd},
                   {kReviveDeclineButton,
                    "No thanks",
                    Palette::DeepGrey,
                    120.f,
                    {320.f, 80.f},
                    nullptr,
                    &GamePlayHud::reviveDecline},
               });
    hud.revivePanel = revive;

    SceneObject& win = UiKit::Panel(panels, "LevelCompletePanel", "Level Complete!");
    UiKit::Label(win, "Reward", kCentre, {0.f, -110.f}, {400.f, 50.f}, "+100", 36, Palette::PrizeGold);
    Text& winCash = UiKit::Label(win, "Cash", kCentre, {0.f, -60.f}, {400.f, 50.f}, "0", 30);
    win.AddComponent<levelCompCash>().cash = &winCash;
    AddButtons(win, hud,
               {
                   {kNextButton,
                    "Next",
                    Palette::DeepGreen,
                    30.f,
                    {300.f, 90.f},
                    IconArt::kNext,
                    &GamePlayHud::next},
                   {kHomeButton,
                    "Home",
                    Palette::DeepGrey,
                    150.f,
                    {300.f, 80.f},
                    IconArt::kHome,
                    &GamePlayHud::winHome},
               });
    hud.levelComplPanel = win;

    SceneObject& fail = UiKit::Panel(panels, "LevelFailPanel", "Level Failed");
    AddButtons(fail, hud,
               {
                   {kRetryButton,
                    "Retry",
                    Palette::DeepBlue,
                    0.f,
                    {300.f, 90.f},
                    IconArt::kRetry,
                    &GamePlayHud::retry},
                   {kHomeButton,
                    "Home",
                    Palette::DeepGrey,
                    120.f,
                    {300.f, 80.f},
                    IconArt::kHome,
                    &GamePlayHud::failHome},
               });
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
