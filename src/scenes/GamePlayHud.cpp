#include "scenes/GamePlayHud.h"

#include <initializer_list>
#include <memory>

#include "core/MeterBands.h"
#include "gameplay/FirstThrowHint.h"
#include "gameplay/FlashLabel.h"
#include "gameplay/GamePlayImageShow.h"
#include "gameplay/GameUI.h"
#include "gameplay/ReviveEvent.h"
#include "gameplay/RoundStars.h"
#include "gameplay/RoundSummary.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/WinStars.h"
#include "gameplay/levelCompCash.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SliderSweepClip.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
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

// Lettering over the court (no plate behind it) gets the HUD's dark edge, `width` pixels wide,
// so it reads on either court whatever is behind it.
Text& Edged(Text& label, float width) {
    auto& outline = label.gameObject().AddComponent<Outline>();
    outline.colour = Palette::HudEdge;
    outline.width = width;
    return label;
}

SceneObject& GradeLabel(SceneObject& canvas, const char* name, const char* text, glm::vec4 colour, float y) {
    Text& label = Edged(UiKit::Label(canvas, name, kBottom, {0.f, y}, {400.f, 56.f}, text, 48, colour), 3.5f);
    label.bold = true;
    label.gameObject().AddComponent<FlashLabel>().seconds = 1.2f;
    label.gameObject().SetActive(false);
    return label.gameObject();
}

// The top band, under the banner: the pause button (on a canvas of its own that the cut-scenes
// leave up, so the round can be paused from any state), the player's badge beside it (placed by
// LevelBadge), the goal counter in the middle and the cash on the right, with the banknote the
// menu shows cash with (the gold coin is the gold counter's).
void BuildTopBand(Scene& scene, SceneObject& hudCanvas, GamePlayHud& hud) {
    const float y = GamePlayHud::kTopBandCentre;
    SceneObject& pauseCanvas = UiKit::MakeCanvas(scene, "PauseCanvas", 6).gameObject();
    hud.pause = &UiKit::MakeButton(pauseCanvas, GamePlayHud::kPauseButton, kTopLeft, {42.f, y}, {64.f, 64.f},
                                   "", Palette::DeepGrey);
    UiKit::PictureFace(*hud.pause, "Pause", IconArt::kPause);

    SceneObject& goals = UiKit::Box(hudCanvas, "Goals", kTop, {0.f, y}, {124.f, 64.f});
    UiKit::Picture(goals, "Back", kCentre, {0.f, 0.f}, {124.f, 64.f}, Palette::HudBack);
    hud.textScore = &UiKit::Label(goals, "Score", kCentre, {-34.f, 0.f}, {54.f, 60.f}, "0", 40);
    UiKit::Label(goals, "Slash", kCentre, {0.f, 0.f}, {20.f, 60.f}, "/", 32);
    hud.toscore = &UiKit::Label(goals, "Target", kCentre, {34.f, 0.f}, {54.f, 60.f}, "0", 40);

    SceneObject& cash = UiKit::Box(hudCanvas, "Cash", kTopRight, {-72.f, y}, {128.f, 56.f});
    UiKit::Picture(cash, "Back", kCentre, {0.f, 0.f}, {128.f, 56.f}, Palette::HudBack);
    UiKit::Picture(cash, "CashIcon", {0.f, 0.5f}, {26.f, 0.f}, {44.f, 44.f}, Palette::White).sprite =
        Sprite::Generated("Cash", IconArt::kCash);
    Text& cashLabel = UiKit::Label(cash, "Amount", kCentre, {18.f, 0.f}, {84.f, 52.f}, "0", 28);
    cashLabel.ShrinkToFit(8);
    cashLabel.gameObject().AddComponent<ScoreManager>();
}

// The bottom band: the timing meter (the grade of a throw shows where the meter was, since the
// meter hides at the press) with the first rounds' hint under it, over the balls left, "n/N"
// and a row of icons, each with a mark while its ball is still to throw. The lettering is edged.
void BuildBottomBand(SceneObject& hudCanvas, GamePlayHud& hud, int ballIconCount) {
    const float meterY = GamePlayHud::kMeterCentre - 960.f;
    SceneObject& balls = UiKit::Box(hudCanvas, "Balls", kBottom, {0.f, -44.f}, {500.f, 70.f});
    // "n" ends where "/N" begins.
    hud.chanceText =
        &Edged(UiKit::Label(balls, "ChanceText", {0.f, 0.5f}, {39.f, 0.f}, {50.f, 60.f}, "0", 40), 3.f);
    hud.chanceText->alignment = TextAnchor::MiddleRight;
    hud.chanceText->bold = true;
    hud.fixedText =
        &Edged(UiKit::Label(balls, "FixedText", {0.f, 0.5f}, {91.f, 0.f}, {50.f, 60.f}, "/0", 30), 3.f);
    hud.fixedText->alignment = TextAnchor::MiddleLeft;
    hud.fixedText->bold = true;
    for (int i = 0; i < ballIconCount; ++i) {
        Image& icon = UiKit::Picture(balls, "Ball" + std::to_string(i), {0.f, 0.5f}, {140.f + 38.f * i, 0.f},
                                     {34.f, 34.f}, Palette::White);
        icon.sprite = Sprite::Generated("BallUsed", IconArt::kBallUsed);
        UiKit::Picture(icon.gameObject(), "Mark", kCentre, {0.f, 0.f}, {34.f, 34.f}, Palette::White).sprite =
            Sprite::Generated("Ball", IconArt::kBall);
        icon.gameObject().SetActive(false);
        hud.ballIcons.emplace_back(icon.gameObject());
    }

    // The timing meter: the needle sweeps over the early, perfect and late bands.
    SceneObject& meter = UiKit::Box(hudCanvas, "Meter", kBottom, {0.f, meterY}, {440.f, 40.f});
    auto& slider = meter.AddComponent<Slider>();
    slider.SetRange(MeterBands::kSweepStart, MeterBands::kSweepEnd);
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
    sweep.AddClip(std::make_unique<SliderSweepClip>(GamePlayHud::kMeterPeriod, MeterBands::kSweepStart,
                                                    MeterBands::kSweepEnd));
    // Under the meter while a ball waits, until the first perfect throw (FirstThrowHint).
    Text& hint = UiKit::Label(meter, "Hint", kBottom, {0.f, 22.f}, {520.f, 28.f},
                              "Tap when the needle is in the green", 22);
    Edged(hint, 3.f);
    hint.bold = true;
    hint.ShrinkToFit();
    auto& firstRounds = meter.AddComponent<FirstThrowHint>();
    firstRounds.hint = hint.gameObject();
    meter.SetActive(false);
    hud.meter = meter;

    hud.early = GradeLabel(hudCanvas, "Early", "Early!", Palette::Early, meterY);
    hud.perfect = GradeLabel(hudCanvas, "Perfect", "Perfect!", Palette::Perfect, meterY);
    hud.late = GradeLabel(hudCanvas, "Late", "Late!", Palette::Late, meterY);
    hud.perfect->GetComponent<FlashLabel>()->shown.AddListener(firstRounds, &FirstThrowHint::PerfectThrow);

    // A goal's "+1", moved over the ring when it pops (ScorePop).
    Text& pop = UiKit::Label(hudCanvas, "GoalPop", kTopLeft, {270.f, 400.f}, {300.f, 90.f}, "+1", 64,
                             Palette::PrizeGold);
    Edged(pop, 4.f);
    pop.bold = true;
    pop.gameObject().AddComponent<FlashLabel>().seconds = 0.9f;
    pop.gameObject().SetActive(false);
    hud.goalPop = pop.gameObject();
}

// A line of a level panel: its caption on the left, its value on the right; returns the value.
Text& InfoRow(SceneObject& panel, const char* name, const char* caption, float y, glm::vec4 colour) {
    Text& left = UiKit::Label(panel, std::string(name) + "Caption", kCentre, {-90.f, y}, {180.f, 44.f},
                              caption, 26, Palette::PaleBlue);
    left.alignment = TextAnchor::MiddleLeft;
    Text& value = UiKit::Label(panel, name, kCentre, {90.f, y}, {180.f, 44.f}, "", 30, colour);
    value.alignment = TextAnchor::MiddleRight;
    value.bold = true;
    return value;
}

// The revive offer: what watching gives, the two balls it puts back on the counter, and the
// choice.
SceneObject& BuildRevivePanel(SceneObject& panels, GamePlayHud& hud) {
    SceneObject& revive = UiKit::Panel(panels, "RevivePanel", "Out of balls!");
    UiKit::Label(revive, "Offer", kCentre, {0.f, -125.f}, {430.f, 50.f}, "Watch an ad to get 2 more balls",
                 25, Palette::PaleBlue);
    SceneObject& balls = UiKit::Box(revive, "GrantedBalls", kCentre, {0.f, -55.f}, {220.f, 70.f});
    UiKit::Picture(balls, "Back", kCentre, {0.f, 0.f}, {220.f, 70.f}, Palette::HudBack);
    UiKit::Label(balls, "Plus", {0.f, 0.5f}, {45.f, 0.f}, {70.f, 60.f}, "+2", 40, Palette::PrizeGold).bold =
        true;
    for (int i = 0; i < GameUI::kReviveBalls; ++i)
        UiKit::Picture(balls, "Ball" + std::to_string(i), {0.f, 0.5f}, {120.f + 56.f * i, 0.f}, {48.f, 48.f},
                       Palette::White)
            .sprite = Sprite::Generated("Ball", IconArt::kBall);
    AddButtons(revive, hud,
               {
                   {GamePlayHud::kReviveAdButton,
                    "Watch ad",
                    Palette::DeepGreen,
                    50.f,
                    {320.f, 90.f},
                    IconArt::kPlay,
                    &GamePlayHud::reviveAd},
                   {GamePlayHud::kReviveDeclineButton,
                    "No thanks",
                    Palette::DeepGrey,
                    170.f,
                    {320.f, 80.f},
                    nullptr,
                    &GamePlayHud::reviveDecline},
               });
    return revive;
}

// The top of the win and loss panels: the title, the level played and the goals scored, the
// goals `goalsY` below the panel's middle.
RoundSummary& SummaryPanel(SceneObject& panels, const char* name, const char* title, const char* goals,
                           float levelY = -135.f, float goalsY = -80.f) {
    SceneObject& panel = UiKit::Panel(panels, name, title);
    auto& summary = panel.AddComponent<RoundSummary>();
    summary.levelLabel =
        &UiKit::Label(panel, "Level", kCentre, {0.f, levelY}, {400.f, 44.f}, "", 30, Palette::Gold);
    summary.scoreLabel = &InfoRow(panel, "Goals", goals, goalsY, Palette::White);
    return summary;
}

// The win panel's three star slots under the level, the middle one larger and raised; the gold
// star of each pops in over its empty one when earned (WinStars).
WinStars& WinStarRow(SceneObject& win, float y) {
    auto& stars = win.AddComponent<WinStars>();
    for (int k = 0; k < RoundStars::kMaxStars; ++k) {
        const float size = k == 1 ? 68.f : 56.f;
        const glm::vec2 at{(k - 1) * 72.f, k == 1 ? y - 6.f : y};
        const std::string name = "Star" + std::to_string(k + 1);
        UiKit::Picture(win, name + "Slot", kCentre, at, {size, size}, Palette::White).sprite =
            Sprite::Generated("StarEmpty", IconArt::kStarEmpty);
        Image& gold = UiKit::Picture(win, name, kCentre, at, {size, size}, Palette::White);
        gold.sprite = Sprite::Generated("Star", IconArt::kStar);
        gold.gameObject().SetActive(false);
        stars.earned.emplace_back(gold.gameObject());
    }
    return stars;
}

// The win panel: the level, the stars of the round, the goals, the cash won and the balance it
// makes.
SceneObject& BuildWinPanel(SceneObject& panels, GamePlayHud& hud) {
    SceneObject& win =
        SummaryPanel(panels, "LevelCompletePanel", "Level Complete!", "Goals", -140.f, -26.f).gameObject();
    hud.winStars = &WinStarRow(win, -84.f);
    InfoRow(win, "Reward", "Cash won", 16.f, Palette::PrizeGold).text =
        "+" + std::to_string(GameUI::kLevelReward);
    win.AddComponent<levelCompCash>().cash = &InfoRow(win, "Cash", "Balance", 58.f, Palette::White);
    AddButtons(win, hud,
               {
                   {GamePlayHud::kNextButton,
                    "Next",
                    Palette::DeepGreen,
                    132.f,
                    {300.f, 84.f},
                    IconArt::kNext,
                    &GamePlayHud::next},
                   {GamePlayHud::kHomeButton,
                    "Home",
                    Palette::DeepGrey,
                    220.f,
                    {300.f, 70.f},
                    IconArt::kHome,
                    &GamePlayHud::winHome},
               });
    return win;
}

// The loss panel: the goals reached against the target and what to try next time.
SceneObject& BuildFailPanel(SceneObject& panels, GamePlayHud& hud) {
    RoundSummary& summary = SummaryPanel(panels, "LevelFailPanel", "Level Failed", "Goals scored");
    SceneObject& fail = summary.gameObject();
    summary.tipLabel =
        &UiKit::Label(fail, "Tip", kCentre, {0.f, -10.f}, {380.f, 80.f}, "", 24, Palette::PaleBlue);
    AddButtons(fail, hud,
               {
                   {GamePlayHud::kRetryButton,
                    "Retry",
                    Palette::DeepBlue,
                    85.f,
                    {300.f, 90.f},
                    IconArt::kRetry,
                    &GamePlayHud::retry},
                   {GamePlayHud::kHomeButton,
                    "Home",
                    Palette::DeepGrey,
                    195.f,
                    {300.f, 80.f},
                    IconArt::kHome,
                    &GamePlayHud::failHome},
               });
    return fail;
}
}  // namespace

GamePlayHud GamePlayHud::Build(Scene& scene, int ballIconCount) {
    GamePlayHud hud;
    SceneObject& hudCanvas = UiKit::MakeCanvas(scene, "GamePlayCanvas", 0).gameObject();
    hud.canvas = hudCanvas;
    BuildTopBand(scene, hudCanvas, hud);
    BuildBottomBand(hudCanvas, hud, ballIconCount);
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

    hud.revivePanel = BuildRevivePanel(panels, hud);
    hud.levelComplPanel = BuildWinPanel(panels, hud);
    SceneObject& fail = BuildFailPanel(panels, hud);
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
