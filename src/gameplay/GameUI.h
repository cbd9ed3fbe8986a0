#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ChanceCounter;
class GoalArea;
class SceneObject;
class Text;

// The controller of the shooting level. At scene start it plays the level stored in "Levels"
// and shows its goal target; it keeps the goal counter up to date and decides how the round
// ends: the win sequence (cut-scene, 100 cash, win panel, interstitial), or after the last
// ball a 3.5 s grace period, then the revive offer (two balls for a rewarded ad) or the loss
// sequence. It owns pause and resume and the Next, Retry and Home buttons.
// Time: all of its waits are in real time, so they run on while the game is paused; only the
// launcher's 1 s reload and the balls' flight stop with the time scale.
// Wiring: the scene builder sets `goalArea`, the two labels and the four panels; the level
// manager publishes itself before this starts. It reaches the level being played only through
// PlayedCounter(), the counter on the level object it activated.
// Order: the goal area reports a win (LevelCompleteCall), the launcher reports the last ball
// (GameOver); this alone judges the round, and the counter alone writes its icons.
//
// The round (each arrow names what moves it; "rt" is real time, "gt" game time):
//
//        opening cut-scene, 10 s rt (the counter's; a tap after its first second ends it)
//                 |
//                 v
//   +-------> Aiming --press--> InFlight --1 s gt, balls left--> Aiming
//   |                              |
//   |                              | last ball: GameOver() logs "<Indoor|Outdoor>_Level_Fail<n>"
//   |                              v
//   |                        Grace, 3.5 s rt --win cut-scene up--> (Won goes on)
//   |                              |         --revivePanel already up--> Lost
//   |                              v
//   +-- ReviveReward: +2 ----- ReviveOffer --decline (ReviveEvent), Failed()--> Lost
//       balls, a new ball     (revivePanel)
//
//   any state --goal count reaches toPot: LevelCompleteCall()--> Won:
//       0.2 s, win cut-scene, 5 s, win cue + levelComplPanel + 100 cash, 0.1 s, interstitial
//       (a revive offer already up stays up behind it)
//   Lost: fail character, 1.2 s, loss cut-scene, 5 s (or up to a tap on it), loss cue +
//       levelFailPanel, time scale 0. The grace period is never cut short.
//   any state --PausePanel()--> Paused --Resumebtn()--> the state it left
//   Won, Lost --Next, Retry, Home--> scene 1 again or the menu, time scale 1
class GameUI : public Behaviour {
public:
    static inline Ref<GameUI> instance;

    static constexpr int kLevelReward = 100;
    static constexpr double kGraceSeconds = 3.5;
    // The loss: the fail character alone, then the loss cut-scene (a tap cuts it short).
    static constexpr double kFailCharacterSeconds = 1.2;
    static constexpr double kLossCutSceneSeconds = 5.0;
    // Balls a watched revive ad gives back.
    static constexpr int kReviveBalls = 2;

    Ref<GoalArea> goalArea;
    Ref<Text> textScore;
    Ref<Text> toscore;
    Ref<SceneObject> levelFailPanel;
    Ref<SceneObject> levelComplPanel;
    Ref<SceneObject> pausePanel;
    Ref<SceneObject> revivePanel;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("goalArea", goalArea);
        need("textScore", textScore);
        need("toscore", toscore);
        need("levelFailPanel", levelFailPanel);
        need("levelComplPanel", levelComplPanel);
        need("pausePanel", pausePanel);
        need("revivePanel", revivePanel);
    }

    int tempScore = 0;

    // The level Next goes to from `level`: 0-3 the next one, 5 back to 1, anything else 4.
    [[nodiscard]] static int NextLevelIndex(int level);
    // The level being played.
    [[nodiscard]] int level() const { return _level; }
    // The chance counter of the level being played; empty before Start or when that level
    // object has none.
    [[nodiscard]] ChanceCounter* PlayedCounter() const { return _played.Get(); }
    // Whether this frame's press landed on one of the screen's controls (pause, a panel's
    // button): such a press is that control's, and throws no ball. A press on the open court, or
    // from a key or a controller button with no control under a focus ring, is a throw.
    [[nodiscard]] static bool PressTakenByControl();

    void Start() override;
    void Update() override;

    void GameOver();
    void LevelCompleteCall();
    void GiveCash(int cash);
    void Failed();
    void PausePanel();
    void Resumebtn();
    void ReviveAd();
    void ReviveReward();
    void NextBtn();
    void Reset();
    void HomeBtn();
    void Score();

private:
    Routine LevelComplete();
    Routine GraceCheck();
    Routine LevelFailed();
    Routine AdsDelay();
    static void LogEvent(const std::string& name);

    int _level = 0;
    Ref<ChanceCounter> _played;
};
