#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/UiRect.h"

class Button;
class GameUI;
class Image;
class ReviveEvent;
class Scene;
class SceneObject;
class Text;
class WinStars;

// The shooting level's screens: the HUD canvas (goal counter and target, balls left with their
// icons, cash, the timing meter with its grade labels, a goal's "+1"), the pause button on a
// canvas of its own that the cut-scenes leave up, and, on a canvas above them, the pause, revive,
// win and loss panels with their buttons. The win and loss panels tell the round's story
// (RoundSummary): the level, the round's stars (WinStars), the goals against the target, the cash
// won and the balance, or what to try next time; the revive offer shows the two balls it gives.
// The player's badge sits in the top band too (LevelBadge). Under the meter, the first rounds'
// hint (FirstThrowHint).
class GamePlayHud {
public:
    // Names of the controls, for scripted clicks and the autoplayer.
    static constexpr const char* kPauseButton = "PauseButton";
    static constexpr const char* kResumeButton = "ResumeButton";
    static constexpr const char* kReviveAdButton = "ReviveAdButton";
    static constexpr const char* kReviveDeclineButton = "ReviveDeclineButton";
    static constexpr const char* kNextButton = "NextButton";
    static constexpr const char* kRetryButton = "RetryButton";
    static constexpr const char* kHomeButton = "HomeButton";
    // One sweep of the meter up to its end and back down, in seconds of game time.
    static constexpr float kMeterPeriod = 2.4f;
    // The HUD keeps to two bands: the top one under the 84-pixel banner (pause, badge, goals,
    // cash, centred on kTopBandCentre) and the bottom one (meter and grades on kMeterCentre, the
    // balls under them). Between them lies the play area, where no HUD, panel-free, covers the
    // court: the round's camera keeps the waiting ball and every throw's flight inside it.
    static constexpr float kTopBandCentre = 124.f;
    static constexpr float kMeterCentre = 838.f;
    static constexpr UiRect kPlayArea{0.f, 160.f, 540.f, 648.f};

    Ref<SceneObject> canvas;
    Ref<Text> textScore, toscore, chanceText, fixedText;
    std::vector<Ref<SceneObject>> ballIcons;
    Ref<SceneObject> meter;
    Ref<SceneObject> early, perfect, late;
    Ref<SceneObject> goalPop;  // a goal's "+1"
    Ref<SceneObject> pausePanel, revivePanel, levelComplPanel, levelFailPanel;
    Ref<WinStars> winStars;  // on the win panel
    Ref<Button> pause, resume, pauseHome, reviveAd, reviveDecline, next, winHome, retry, failHome;

    static GamePlayHud Build(Scene& scene, int ballIconCount);
    // Binds the buttons to the HUD controller and the revive panel's decline handler.
    void Bind(GameUI& ui, ReviveEvent& decline) const;
};
