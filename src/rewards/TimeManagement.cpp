/*
 * Measures the time since the stored bonus moment and raises the daily bonus flag once a whole day
 * has passed. Awake settles which object is the shared instance, then runs the calculation on
 * either path.
 */
#include "rewards/TimeManagement.h"

#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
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
    // Starting from the current moment makes the difference zero when no key is stored, so the
    // flag is left alone.
    DateTime last = currentDate;
    if (Prefs::HasKey(Constants::DAILY_BONUS_LAST_TIME)) {
        const std::string text = Constants::GetDailyBonusLastTime();
        const auto parsed = DateTime::TryParseBinaryText(text);
        if (!parsed) {
            Debug::LogWarning("Daily bonus: the stored time \"" + text +
                              "\" is not a moment; kept the last difference");
            return;
        }
        last = *parsed;
    }
    bonusTimeDifference = currentDate - last;
    if (bonusTimeDifference.Days() > 0) Constants::SetDailyBonusDontShowAgain(1);
}
