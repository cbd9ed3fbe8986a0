/*
 * Measures the time since the last daily bonus and raises the due flag in the prefs, which
 * DailyBonus::Start reads after asking for a fresh computation.
 */
#include "rewards/TimeManagement.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/time/Clock.h"
#include "rewards/Constants.h"

void TimeManagement::Awake() {
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(gameObject());
    } else if (instance.Get() != this) {
        Destroy(gameObject());
    }
    GetTheTimeDifference();
}

void TimeManagement::GetTheTimeDifference() {
    currentDate = Engine::Current().clock().Now();
    const StoredMoment::Reading stored = Constants::DailyBonusLastTime().Read("kept the last difference");
    if (stored.state == StoredMoment::State::Tampered) return;
    const DateTime last = stored.state == StoredMoment::State::Read ? stored.moment : currentDate;
    bonusTimeDifference = currentDate - last;
    // Only raises the flag: 25 hours sets it, while 23 hours or a clock set back leaves it as it
    // was.
    if (bonusTimeDifference.Days() > 0) Constants::SetDailyBonusDontShowAgain(1);
}
