#include "rewards/Timer.h"

#include <string>

#include "core/SavedKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Clock.h"
#include "rewards/Constants.h"
#include "rewards/ObjectText.h"

namespace {
DateTime Now() {
    return Engine::Current().clock().Now();
}
}  // namespace

// The parts are not padded: 9 hours, 5 minutes and 7 seconds give "9:5:7".
std::string Timer::Countdown(TimeSpan left) {
    return std::to_string(left.Hours()) + ":" + std::to_string(left.Minutes()) + ":" +
           std::to_string(left.Seconds());
}

void Timer::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Destroy(gameObject());
    }
}

void Timer::Start() {
    LoadStartTime();
}

void Timer::LoadStartTime() {
    const StoredMoment collected = Constants::SpinLastTime();
    const DateTime now = Now();
    const StoredMoment::Reading stored = collected.ReadOrRestart(now, "the cool-down starts again now");
    startTime = stored.state == StoredMoment::State::Missing ? now : stored.moment;
    _loadedText = collected.Text();
}

void Timer::Update() {
    // A collection made while the scene runs counts from its own moment at once, so a fresh
    // cool-down shows 23:59:59 rather than the time since the scene opened.
    if (Constants::SpinLastTime().Text() != _loadedText) LoadStartTime();
    currentTime = Now() - startTime;
    if (currentTime >= oneDay) {
        LoadStartTime();
        currentTime = Now() - startTime;
    }
    if (currentTime >= oneDay && Prefs::GetInt(SavedKeys::kSpinRewardCollected) == 1) {
        Prefs::SetInt(SavedKeys::kSpinRewardCollected, 0);
        SetActive(timeText, false);
        SetActive(SpinButton, true);
        if (SpinButton)
            if (auto* area = SpinButton->GetComponent<BoxCollider2D>()) area->SetEnabled(true);
    }
    TimeSpan left = oneDay - currentTime;
    if (currentTime < TimeSpan()) {
        // A clock set back before the collection: the whole cool-down is shown, and it ends only
        // once the clock is a whole day past that collection.
        if (!_clockBehindWarned)
            Constants::SpinLastTime().WarnClockBehind(Now(), startTime,
                                                      "the cool-down waits a whole day after it");
        _clockBehindWarned = true;
        left = oneDay - TimeSpan::FromTicks(1);
    }
    ObjectText::Set(timeText, Countdown(left));
}
