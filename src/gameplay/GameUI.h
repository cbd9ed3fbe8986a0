#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GoalArea;
class SceneObject;
class Text;

// The controller of the shooting level. At scene start it plays the level stored in "Levels"
// and shows its goal target; it keeps the goal counter up to date and decides how the round
// ends: the win sequence (cut-scene, 100 cash, win panel, interstitial), or after the last
// ball a 3.5 s grace period, then the revive offer (two balls for a rewarded ad) or the loss
// sequence. It owns pause and resume and the Next, Retry and Home buttons. All of its waits are
// in real time, so they run on while the game is paused.
class GameUI : public Behaviour {
public:
    static inline Ref<GameUI> instance;

    static constexpr int kLevelReward = 100;
    static constexpr double kGraceSeconds = 3.5;
    // Balls a watched revive ad gives back.
    static constexpr int kReviveBalls = 2;

    Ref<GoalArea> goalArea;
    Ref<Text> textScore;
    Ref<Text> toscore;
    Ref<SceneObject> levelFailPanel;
    Ref<SceneObject> levelComplPanel;
    Ref<SceneObject> pausePanel;
    Ref<SceneObject> revivePanel;
    int tempScore = 0;

    // The level Next goes to from `level`: 0-3 the next one, 5 back to 1, anything else 4.
    [[nodiscard]] static int NextLevelIndex(int level);
    // The level being played.
    [[nodiscard]] int level() const { return _level; }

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
    [[nodiscard]] class ChanceCounter* PlayedCounter() const;
    static void LogEvent(const std::string& name);

    int _level = 0;
};
