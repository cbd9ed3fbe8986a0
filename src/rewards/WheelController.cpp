/*
 * Carries one sector index from draw to payout: Update keeps refreshing rand, StartSpin freezes it
 * as nextSector, TurnWheel's tweens bring the reel there, and the last of them makes it
 * currSector, which GetWin reads. A non-null tS means a spin is running and blocks another.
 * ResultStep marks a win as waiting; RewardCollect pays it and clears the mark. Start has to come
 * first, because it builds the sector list and the angle per sector that the turn is computed
 * from.
 */
#include "rewards/WheelController.h"

#include <algorithm>
#include <numbers>
#include <sstream>
#include <string>

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "core/SceneIndex.h"
#include "platform/anim/Animator.h"
#include "platform/app/Debug.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RandomSource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Clock.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/wheelkit/HintArrow.h"
#include "platform/wheelkit/LampsController.h"
#include "platform/wheelkit/SceneButton.h"
#include "rewards/Constants.h"
#include "rewards/ObjectText.h"
#include "rewards/Sector.h"

namespace {
constexpr const char* kComeBack = "Come Back Every Day For Free Spin";

// Changes only the collider, so a button can stay visible yet ignore touches. An object without a
// collider is passed over.
void SetHitArea(const Ref<SceneObject>& object, bool enabled) {
    if (!object) return;
    if (auto* area = object->GetComponent<BoxCollider2D>()) area->SetEnabled(enabled);
}
}  // namespace

void WheelController::Start() {
    // The game's start-up.
    Prefs::SetInt(SavedKeys::kSpinOn, 0);
    // A value other than 0 or 1 leaves the objects as the scene set them. The collect button is
    // hidden for both, since no win is waiting at start-up.
    const int collected = Prefs::GetInt(SavedKeys::kSpinRewardCollected);
    if (collected == 0) {
        ::SetActive(timeText, false);
        ::SetActive(CollectButton, false);
        SetHitArea(SpinButton, true);
    } else if (collected == 1) {
        ::SetActive(timeText, true);
        ::SetActive(CollectButton, false);
        SetHitArea(SpinButton, false);
    }

    // The wheel's start-up.
    CollectSectors();
    if (debug) Debug::Log("sectorsCount: " + std::to_string(sectorsCount));
    // Without sectors the angle stays 0 instead of dividing by zero. Eight sectors give 360 / 8 =
    // 45 degrees each.
    if (sectorsCount > 0) {
        sectorAngleDeg = 360.f / static_cast<float>(sectorsCount);
        sectorAngleRad = sectorAngleDeg * std::numbers::pi_v<float> / 180.f;
    }
    SetPointerAnimating(false);
    if (LampsController* lamps = lampsController.Get()) lamps->SetFlash(lampsFlashAtStart);
    rand = RandomSource::Current().Range(0, sectorsCount - 1);
    if (HintArrow* arrow = arrowBeviour.Get()) arrow->Blink(arrowBlinkCount, 0.1f);
    _source = GetComponent<AudioSource>();
    if (SceneButton* close = closeButton.Get()) {
        // Drops whatever the button ran before. The new handler checks its Ref, so a click after
        // the controller is gone does nothing.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self = Ref<WheelController>(this)] {
            if (self) self->CloseButtonClickEvent.Invoke();
        });
    }

    // While the cool-down runs the wheel says so, and gives no hint to press a button that
    // ignores touches.
    if (collected == 1) {
        ObjectText::Set(rewardText, kComeBack);
        if (HintArrow* arrow = arrowBeviour.Get()) arrow->CancelBlink();
    }
    ShowText();
}

void WheelController::Update() {
    rand = RandomSource::Current().Range(0, sectorsCount - 1);
}

// The position in this list is the sector's number everywhere else, and angles are number
// differences times the sector angle, so the order has to follow the reel.
void WheelController::CollectSectors() {
    std::vector<Sector*> found;
    gameObject().GetComponentsInChildren<Sector>(found, true);
    sectors.assign(found.begin(), found.end());
    sectorsCount = static_cast<int>(sectors.size());
}

// Switching on leaves the speed at 0 until the main turn feeds it. Switching off also restores the
// identity rotation, so the pointer does not stay tilted.
void WheelController::SetPointerAnimating(bool on) {
    Animator* animator = pointerAnimator.Get();
    if (!animator) return;
    animator->SetEnabled(on);
    if (!on) {
        animator->speed = 0.f;
        animator->transform().localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

// With 8 sectors, going from 1 to 3 gives 90 for Counter and -90 for ClockWise; from 3 to 1 it
// gives 45 * (8 - 2) = 270 or 45 * (8 + 2) = 450. TurnWheel applies the direction sign again, so
// -90 plus a full turn is 270 the other way, the same sector. An equal index gives 360.
float WheelController::GetAngleToNextSector(int next) {
    rotDirF = spinDir == SpinDir::ClockWise ? -1.f : 1.f;
    if (currSector < next) return rotDirF * static_cast<float>(next - currSector) * sectorAngleDeg;
    return sectorAngleDeg *
           (static_cast<float>(sectorsCount) - rotDirF * static_cast<float>(currSector - next));
}

void WheelController::StartSpin() {
    StartSpin(nullptr);
}

void WheelController::StartSpin(std::function<void()> completeCallBack) {
    _winSector.Reset();
    if (HintArrow* arrow = arrowBeviour.Get()) arrow->CancelBlink();
    // A spin already under way keeps its target and its own callback; the callback passed here is
    // dropped.
    if (tS) return;
    if (debug) Debug::Log("rand: " + std::to_string(rand));
    nextSector = rand;
    if (SceneButton* button = spinButton.Get()) button->interactable = false;
    CancelSectorWin();
    if (AudioSource* source = _source.Get()) {
        source->Stop();
        if (spinSound) {
            source->clip = spinSound;
            source->loop = true;
            source->Play();
        }
    }
    // The raw this is enough: TurnWheel's last step checks its Ref to the controller before it
    // calls onFinished.
    TurnWheel([this, completeCallBack] { Finish(completeCallBack); });
}

void WheelController::TurnWheel(std::function<void()> onFinished) {
    rotDirF = spinDir == SpinDir::ClockWise ? -1.f : 1.f;
    // The limited values are stored back into the fields, so a mainRotTime of 0 becomes 0.1 and an
    // inRotAngle of 15 becomes 10 for later spins too.
    mainRotTime = std::max(mainRotTime, 0.1f);
    inRotTime = std::clamp(inRotTime, 0.f, 1.f);
    outRotTime = std::clamp(outRotTime, 0.f, 1.f);
    inRotAngle = std::clamp(inRotAngle, 0.f, 10.f);
    outRotAngle = std::clamp(outRotAngle, 0.f, 10.f);
    spinStartDelay = std::max(spinStartDelay, 0.f);
    spinSpeedMultiplier = std::max(spinSpeedMultiplier, 1);
    if (simulate) {
        CollectSectors();
        // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds
        // in order.
        simPos = std::clamp(simPos, 0, std::max(sectorsCount - 1, 0));
    }
    if (LampsController* lamps = lampsController.Get()) lamps->SetFlash(lampsFlashDuringSpin);
    if (simulate) nextSector = simPos;
    const float toSector = GetAngleToNextSector(nextSector);
    if (debug) {
        // The angle as a number reads: 315, 22.5.
        std::ostringstream angle;
        angle << toSector;
        Debug::Log("next: " + std::to_string(nextSector) + " ;angle: " + angle.str());
    }

    Ref<WheelController> self = this;
    // Each step turns the reel by rotDirF x (previous v - v) as its value moves.
    auto turning = [self](std::shared_ptr<double> previous, bool trackSpeed) {
        // The previous value sits behind a shared pointer because this lambda cannot change its
        // own captures, and copies of it must continue from the same value.
        return [self, previous, trackSpeed](double v) {
            if (!self) return;
            const float turn = static_cast<float>(*previous - v);
            *previous = v;
            if (SceneObject* reel = self->Reel.Get())
                reel->transform().Rotate({0.f, 0.f, self->rotDirF * turn});
            if (trackSpeed) {
                self->angleSpeed = turn;
                if (Animator* animator = self->pointerAnimator.Get()) animator->speed = turn;
            }
        };
    };

    auto windBack = std::make_shared<ValueTween>(0.0, inRotAngle, inRotTime);
    windBack->delay = spinStartDelay;
    windBack->onUpdate = turning(std::make_shared<double>(0.0), false);

    // The wind-back and the overshoot are added so that the three turns sum to a. With toSector
    // 90, one full turn and both angles at 5, a is 450 and the main turn ends at -460: the reel
    // moves -5 + 460 - 5 = 450. The end is negative because a falling value turns the reel
    // forward.
    const double a = static_cast<double>(toSector) + spinSpeedMultiplier * 360.0;
    _mainTurnEnd = -(a + outRotAngle + inRotAngle);
    auto mainTurn = std::make_shared<ValueTween>(0.0, _mainTurnEnd, mainRotTime);
    mainTurn->ease = mainRotEase;
    mainTurn->onUpdate = turning(std::make_shared<double>(0.0), true);
    mainTurn->onComplete = [self] {
        if (!self) return;
        self->SetPointerAnimating(false);
        if (LampsController* lamps = self->lampsController.Get()) lamps->SetFlash(self->lampsFlashEnd);
    };

    auto settle = std::make_shared<ValueTween>(0.0, outRotAngle, outRotTime);
    settle->onUpdate = turning(std::make_shared<double>(0.0), false);
    settle->onComplete = [self] {
        if (!self) return;
        if (Animator* animator = self->pointerAnimator.Get())
            animator->transform().localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        // The result is read through currSector, so it has to change before the sequence's last
        // callback runs Finish.
        self->currSector = self->nextSector;
    };

    // Stays set until the last callback, which clears it before onFinished. A listener told of the
    // result can then start the next spin; cleared later, StartSpin would return early.
    tS = std::make_shared<TweenSequence>();
    tS->SetTarget(*this);
    tS->Append(windBack)
        .AppendCallback([self] {
            if (self) self->SetPointerAnimating(true);
        })
        .Append(mainTurn)
        .Append(settle)
        .AppendCallback([self, onFinished] {
            if (!self) return;
            self->tS.reset();
            onFinished();
        });
    Tweener::Of(gameObject().scene().engine()).Play(tS);
}

void WheelController::ResultStep() {
    if (currSector < 0 || currSector >= sectorsCount) return;
    Sector* sector = sectors[static_cast<size_t>(currSector)].Get();
    if (!sector) return;
    if (SceneObject* reel = Reel.Get()) sector->PlayHit(reel->transform().position());
    ObjectText::Set(rewardText, WinMessage(sector->Coins()));
    ::SetActive(CollectButton, true);
    // The flag holds no amount: RewardCollect asks GetWin again, so another spin before collecting
    // replaces the win instead of adding to it.
    _winWaiting = true;
}

std::string WheelController::WinMessage(int cash) {
    return "Congrats! You won " + Sector::FormatN0(cash) + " cash!";
}

void WheelController::Finish(std::function<void()> completeCallBack) {
    ResultStep();
    if (currSector >= 0 && currSector < sectorsCount) _winSector = sectors[static_cast<size_t>(currSector)];
    if (winSectorTemplate && winSectorParent)
        winSectorBehavior = &winSectorTemplate(gameObject().scene(), winSectorParent.Get());
    if (SceneButton* button = spinButton.Get()) button->interactable = true;
    if (HintArrow* arrow = arrowBeviour.Get()) arrow->Blink(arrowBlinkCount, 3.f);
    if (AudioSource* source = _source.Get()) {
        source->Stop();
        if (Sector* won = _winSector.Get(); won && won->hitSound) {
            source->clip = won->hitSound;
            source->loop = false;
            source->Play();
        }
    }
    bool isBigWin = false;
    const int won = GetWin(isBigWin);
    if (debug) Debug::Log("Coins: " + std::to_string(won) + " ;IsBigWin: " + (isBigWin ? "True" : "False"));
    resultEvent.Invoke();
    SpinResultEvent.Invoke(won, isBigWin);
    if (completeCallBack) completeCallBack();
}

int WheelController::GetWin(bool& isBigWin) const {
    // Set before the early returns, so the caller's flag is defined on every path.
    isBigWin = false;
    if (currSector < 0 || currSector >= static_cast<int>(sectors.size())) return 0;
    const Sector* sector = sectors[static_cast<size_t>(currSector)].Get();
    if (!sector) return 0;
    isBigWin = sector->BigWin();
    return sector->Coins();
}

void WheelController::CancelSpin() {
    CancelSectorWin();
}

void WheelController::CancelSectorWin() {
    if (SceneObject* effect = winSectorBehavior.Get()) Destroy(*effect);
    winSectorBehavior.Reset();
}

void WheelController::RewardCollect() {
    if (!_winWaiting) return;
    // Cleared before paying, so a second press finds no win and adds nothing.
    _winWaiting = false;
    bool isBigWin = false;
    const int coins = GetWin(isBigWin);
    // The saturating add, as every payment: a balance near the top stays at the top.
    GameConfiguration::SetVariableIntegerGameKeyValue(SavedKeys::kCash, coins);
    ObjectText::Set(rewardText, kComeBack);
    ShowText();
    ::SetActive(timeText, true);
    ::SetActive(CollectButton, false);
    SetHitArea(SpinButton, false);
    ::SetActive(SpinButton, false);
    // The moment and the flag work as a pair: Timer counts a day from the first and ends the
    // cool-down only while the second is 1, then brings back the spin button hidden here.
    Constants::SpinLastTime().Store(Engine::Current().clock().Now());
    Prefs::SetInt(SavedKeys::kSpinRewardCollected, 1);
}

void WheelController::Menu() {
    Prefs::SetInt(SavedKeys::kSpinOn, 1);
    Engine::Current().scenes().LoadScene(SceneIndex::kMainMenu);
}

// The labels hold copies of the balances, so RewardCollect calls this again after paying.
void WheelController::ShowText() {
    if (Text* cash = Cash.Get())
        cash->text = std::to_string(GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash));
    if (Text* gold = Gold.Get())
        gold->text = std::to_string(GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kGold));
}
