#include "rewards/Chest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdsManager.h"
#include "core/SavedKeys.h"
#include "core/SoundsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/StoredMoment.h"

namespace {
constexpr const char* kReady = "Ready!";

StoredMoment LastOpening() {
    return {SavedKeys::kLastChestOpen, StoredMoment::Form::Ticks, {"Chest", "opening", "opening"}};
}

uint64_t NowTicks() {
    return static_cast<uint64_t>(Engine::Current().clock().Now().Ticks());
}

std::string TwoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}
}  // namespace

float Chest::SecondsLeft() const {
    // A clock set back before the opening is not a wait that has passed: the whole wait is left.
    const uint64_t now = NowTicks();
    if (now < lastChectOpen) return msToWait / 1000.f;
    const uint64_t elapsedMs = (now - lastChectOpen) / 10000u;
    return (msToWait - static_cast<float>(elapsedMs)) / 1000.f;
}

std::string Chest::Countdown(float seconds) {
    // Whole seconds, rounded up: the label reads the full period right after opening and never
    // reads 0s while the chest still waits, nor 60s in any place. NaN and below zero read 0.
    constexpr double kMaxSeconds = 9.0e15;  // far past any wait, and still exact as an integer
    const double s = std::isnan(seconds) ? 0.0 : std::clamp(std::ceil(double(seconds)), 0.0, kMaxSeconds);
    const auto whole = static_cast<long long>(s);
    return std::to_string(whole / 3600) + "h " + TwoDigits(whole / 60 % 60) + "m " + TwoDigits(whole % 60) +
           "s ";
}

bool Chest::IsChestReady() {
    // Exactly zero seconds left still counts as waiting.
    if (SecondsLeft() >= 0.f) return false;
    if (Text* label = chestTimer.Get()) label->text = kReady;
    return true;
}

void Chest::Start() {
    chestButton = GetComponent<Button>();
    const DateTime now = Engine::Current().clock().Now();
    const StoredMoment::Reading stored = LastOpening().ReadOrRestart(now, "counted as opened now");
    lastChectOpen = static_cast<uint64_t>(stored.moment.Ticks());
    if (stored.state == StoredMoment::State::Read && now < stored.moment)
        LastOpening().WarnClockBehind(now, stored.moment, "the chest waits a whole period after it");
    if (!IsChestReady())
        if (Button* button = chestButton.Get()) button->interactable = false;
}

void Chest::Update() {
    Button* button = chestButton.Get();
    // An enabled button ends the work here, which also keeps an unlock by UserReward from being
    // overwritten by the countdown.
    if (button && button->interactable) return;
    if (IsChestReady()) {
        if (button) button->interactable = true;
        return;
    }
    if (Text* label = chestTimer.Get()) label->text = Countdown(SecondsLeft());
}

void Chest::ChestClick() {
    const DateTime now = Engine::Current().clock().Now();
    lastChectOpen = static_cast<uint64_t>(now.Ticks());
    LastOpening().Store(now);
    if (Button* button = chestButton.Get()) button->interactable = false;
}

void Chest::rewardAds() {
    SoundsManager::Click();
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowRewardedAdFor(*this, &Chest::UserReward);
}

void Chest::UserReward() {
    // The stored opening stays as it is, so this unlock is not saved.
    if (Button* button = chestButton.Get()) button->interactable = true;
    if (Text* label = chestTimer.Get()) label->text = kReady;
}
