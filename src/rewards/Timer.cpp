#include "rewards/Timer.h"

#include <string>

#include "platform/app/Debug.h"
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
    _loadedText = Constants::GetSpinDailyBonusLastTime();
    if (!Prefs::HasKey(Constants::SPIN_DAILY_BONUS_LAST_TIME)) {
        startTime = Now();
        return;
    }
    const std::string text = Constants::GetSpinDailyBonusLastTime();
    if (auto stored = DateTime::TryParseBinaryText(text)) {
        startTime = *stored;
        return;
    }
    startTime = Now();
    _loadedText = startTime.ToBinaryText();
    Constants::SetSpinDailyBonusLastTime(_loadedText);
    Debug::LogWarning("Spin wheel: the stored collection time \"" + text +
                      "\" is not a moment; the cool-down starts again now");
}

void Timer::Update() {
    // A collection made while the scene runs counts from its own moment at once, so a fresh
    // cool-down shows 23:59:59 rather than the time since the scene opened.
    if (Constants::GetSpinDailyBonusLastTime() != _loadedText) LoadStartTime();
    currentTime = Now() - startTime;
    if (currentTime >= oneDay) {
        LoadStartTime();
        currentTime = Now() - startTime;
    }
    if (currentTime >= oneDay && Prefs::GetInt("SpinRewardCollected") == 1) {
        Prefs::SetInt("SpinRewardCollected", 0);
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
            Debug::LogWarning("Spin wheel: the clock (" + Now().ToString() + ") is before the last collection (" +
                              startTime.ToString() + "); the cool-down waits a whole day after it");
        _clockBehindWarned = true;
        left = oneDay - TimeSpan::FromTicks(1);
    }
    ObjectText::Set(timeText, Countdown(left));
}
