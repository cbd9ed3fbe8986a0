#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/EaseAnim.h"
#include "platform/wheelkit/LampsFlash.h"
#include "platform/wheelkit/ObjectTemplate.h"

class Animator;
class AudioSource;
class HintArrow;
class LampsController;
class SceneButton;
class SceneObject;
class Sector;
class Text;
class TweenSequence;

enum class SpinDir : int32_t { Counter = 0, ClockWise = 1 };

// The fortune wheel of scene 2 and its game steps: a spin winds the reel back, turns it several
// full turns plus the way to a drawn sector through an easing curve, overshoots and settles back
// onto it; the result is shown, and collecting pays its cash and starts the 24-hour cool-down
// ("SpinRewardCollected", "SPIN_DAILY_BONUS_LAST_TIME", counted down by Timer).
// Time: the four steps are game-time tweens, one after the other; the sector is drawn every
// frame (Update) from the run's seeded RandomSource, so a seed and a frame give the same sector.
// Wiring: the scene sets every field below; the sectors are the Sector behaviours among the
// controller's descendants (found in Start). Empty references are skipped.
// A start-up during the cool-down shows "Come Back Every Day For Free Spin" and no hint arrow.
// Order: Start runs the game's start-up, then the wheel's, then refreshes the labels. A spin's
// finish runs the result step, shows the win effect, makes the spin button pressable, then
// raises resultEvent, SpinResultEvent and the spin's own callback, in that order.
class WheelController : public Behaviour {
public:
    Ref<SceneObject> Reel;
    Ref<Animator> pointerAnimator;
    Ref<LampsController> lampsController;
    Ref<SceneButton> spinButton;
    Ref<SceneButton> closeButton;
    Ref<HintArrow> arrowBeviour;
    ObjectTemplate winSectorTemplate;
    Ref<SceneObject> winSectorParent;
    float inRotTime = 0.2f;
    float inRotAngle = 5.f;
    float mainRotTime = 1.f;
    EaseAnim mainRotEase = EaseAnim::EaseLinear;
    float outRotTime = 0.2f;
    float outRotAngle = 5.f;
    float spinStartDelay = 0.f;
    int spinSpeedMultiplier = 1;
    SpinDir spinDir = SpinDir::Counter;
    LampsFlash lampsFlashAtStart = LampsFlash::Random;
    LampsFlash lampsFlashDuringSpin = LampsFlash::Sequence;
    LampsFlash lampsFlashEnd = LampsFlash::All;
    int arrowBlinkCount = 2;
    std::shared_ptr<const AudioClip> spinSound;
    Event<> resultEvent;
    bool simulate = false;
    int simPos = 0;
    bool debug = false;

    // The game's fields.
    Ref<Text> Cash;
    Ref<Text> Gold;
    Ref<SceneObject> rewardText;
    Ref<SceneObject> timeText;
    Ref<SceneObject> CollectButton;
    Ref<SceneObject> SpinButton;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("Reel", Reel);
        need("pointerAnimator", pointerAnimator);
        need("lampsController", lampsController);
        need("spinButton", spinButton);
        need("closeButton", closeButton);
        need("arrowBeviour", arrowBeviour);
        need("winSectorParent", winSectorParent);
        need("Cash", Cash);
        need("Gold", Gold);
        need("rewardText", rewardText);
        need("timeText", timeText);
        need("CollectButton", CollectButton);
        need("SpinButton", SpinButton);
    }

    Event<int, bool> SpinResultEvent;
    Event<> CloseButtonClickEvent;

    // The sector of the last finished spin; empty while a spin runs.
    [[nodiscard]] Sector* WinSector() const { return _winSector.Get(); }

    void StartSpin();
    void StartSpin(std::function<void()> completeCallBack);
    // Coins and big-win mark of the sector under the pointer (0 and false outside the list).
    int GetWin(bool& isBigWin) const;
    void CancelSpin();
    void CancelSectorWin();

    // Pays the win of the last spin and starts the cool-down. Without a win waiting (nothing
    // spun since the last collection) it pays nothing.
    void RewardCollect();
    // Back to the main menu.
    void Menu();
    // Cash and gold labels from the saved balances.
    void ShowText();

    void Start() override;
    void Update() override;

    // Read access for tests and the autoplayer.
    [[nodiscard]] int currentSector() const { return currSector; }
    [[nodiscard]] int drawnSector() const { return rand; }
    [[nodiscard]] int sectorCount() const { return sectorsCount; }
    [[nodiscard]] float sectorAngle() const { return sectorAngleDeg; }
    [[nodiscard]] bool isSpinning() const { return static_cast<bool>(tS); }
    // The result line for a win: what collecting pays, in cash, "Congrats! You won 1,000 cash!".
    [[nodiscard]] static std::string WinMessage(int cash);
    [[nodiscard]] bool winWaiting() const { return _winWaiting; }
    [[nodiscard]] float frameTurn() const { return angleSpeed; }
    [[nodiscard]] SceneObject* winEffect() const { return winSectorBehavior.Get(); }
    [[nodiscard]] const std::vector<Ref<Sector>>& sectorList() const { return sectors; }
    // The angle the reel turns to bring `next` under the pointer, before the extra turns.
    [[nodiscard]] float GetAngleToNextSector(int next);
    // The main turn's end value of the spin that runs (or ran last).
    [[nodiscard]] double mainTurnEnd() const { return _mainTurnEnd; }

private:
    void CollectSectors();
    void TurnWheel(std::function<void()> onFinished);
    void Finish(std::function<void()> completeCallBack);
    void ResultStep();
    void SetPointerAnimating(bool on);

    Ref<Sector> _winSector;
    std::vector<Ref<Sector>> sectors;
    int rand = 0;
    int sectorsCount = 0;
    float angleSpeed = 0.f;
    float sectorAngleRad = 0.f;
    float sectorAngleDeg = 0.f;
    int currSector = 0;
    int nextSector = 0;
    std::shared_ptr<TweenSequence> tS;
    Ref<AudioSource> _source;
    float rotDirF = 1.f;
    Ref<SceneObject> winSectorBehavior;

    bool _winWaiting = false;
    double _mainTurnEnd = 0.0;
};
