#include "rewards/DailyBonus.h"

#include "core/SavedKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Button.h"
#include "rewards/Constants.h"
#include "rewards/Daily.h"
#include "rewards/TimeManagement.h"

void DailyBonus::Start() {
    // A stored moment that cannot be read would keep the bonus from ever being due again: the
    // sequence starts over, as after missed days.
    const StoredMoment lastTime = Constants::DailyBonusLastTime();
    if (lastTime.Read("the bonus sequence starts again").state == StoredMoment::State::Tampered) {
        Constants::SetDailyBonusNumber(0);
        lastTime.Clear();
        Constants::SetDailyBonusDontShowAgain(1);
        sequenceRestarted.Invoke();
    }
    // The keeper's difference is only as fresh as its last computation: a bonus that fell due
    // while the player was away from the menu (overnight on the wheel) is due now.
    if (TimeManagement* keeper = TimeManagement::instance.Get()) keeper->GetTheTimeDifference();
    // At most two rounds: a restart deletes the stored moment, so the second round opens bonus 0.
    for (int round = 0; round < 2; ++round) {
        if (Constants::GetDailyBonusDontShowAgain() != 1) return;
        if (!lastTime.Stored()) {
            OpenWith(0);
            return;
        }
        const TimeManagement* keeper = TimeManagement::instance.Get();
        const int days = keeper ? keeper->bonusTimeDifference.Days() : 0;
        if (days == 1) {
            OpenWith(Constants::GetDailyBonusNumber());
            return;
        }
        if (days < 2) return;
        Constants::SetDailyBonusNumber(0);
        lastTime.Clear();
        sequenceRestarted.Invoke();
    }
}

void DailyBonus::OpenWith(int n) {
    currentBonus = n;
    _opened = true;
    if (Daily* daily = Daily::instance.Get()) {
        SetActive(daily->MenuPlayer, false);
        SetActive(daily->dailyBonusUIObject, true);
    }
    if (n < 0 || n >= static_cast<int>(dailyBonuses.size())) return;
    if (Button* button = dailyBonuses[static_cast<size_t>(n)].bonusButton.Get()) {
        _pulsing = &button->gameObject();
        _restScale = button->transform().localScale;
        _pulse = Tweener::ScalePingPong(button->gameObject(), glm::vec3(kPulseScale), kPulseSeconds);
    }
}

void DailyBonus::GiveBonus(int bonusID) {
    if (bonusID < 0 || bonusID >= static_cast<int>(dailyBonuses.size())) return;
    // The taken bonus stops pulsing and comes to rest.
    if (_pulse && bonusID == currentBonus) {
        _pulse->Kill();
        _pulse.reset();
        if (SceneObject* button = _pulsing.Get()) button->transform().localScale = _restScale;
    }
    Constants::SetDailyBonusDontShowAgain(0);
    const StoredMoment lastTime = Constants::DailyBonusLastTime();
    lastTime.Store(Engine::Current().clock().Now());
    if (bonusID + 1 < static_cast<int>(dailyBonuses.size())) {
        Constants::SetDailyBonusNumber(bonusID + 1);
    } else if (carryOnAfterLast) {
        // The calendar goes on: the first bonus is due a day after the last one.
        Constants::SetDailyBonusNumber(0);
    } else {
        lastTime.Clear();
    }
    Prefs::SetInt(SavedKeys::kDailyRewardTimeComplete, 0);
}
