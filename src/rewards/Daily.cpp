#include "rewards/Daily.h"

#include <string>

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "core/SoundsManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTree.h"
#include "rewards/RewardConfetti.h"
#include "rewards/StoredMoment.h"

namespace {
// The whole moment of the last claim, in the stored time format (DateTime::ToBinaryText).
StoredMoment LastClaim() {
    return {SavedKeys::kLastClaimTime,
            StoredMoment::Form::BinaryText,
            {"Seven-day reward", "claim time", "claim"}};
}

DateTime Now() {
    return Engine::Current().clock().Now();
}
}  // namespace

namespace {
// One row a day: its state and its three faces, with the names the scene builder is asked for.
struct DayFields {
    int Daily::*state;
    const char* offName;
    Ref<SceneObject> Daily::*off;
    const char* activeName;
    Ref<SceneObject> Daily::*active;
    const char* checkName;
    Ref<SceneObject> Daily::*check;
};
// clang-format off
constexpr DayFields kDayFields[Daily::kDays] = {
    {&Daily::Day_1, "Off_1", &Daily::Off_1, "Active_1", &Daily::Active_1, "Check_1", &Daily::Check_1},
    {&Daily::Day_2, "Off_2", &Daily::Off_2, "Active_2", &Daily::Active_2, "Check_2", &Daily::Check_2},
    {&Daily::Day_3, "Off_3", &Daily::Off_3, "Active_3", &Daily::Active_3, "Check_3", &Daily::Check_3},
    {&Daily::Day_4, "Off_4", &Daily::Off_4, "Active_4", &Daily::Active_4, "Check_4", &Daily::Check_4},
    {&Daily::Day_5, "Off_5", &Daily::Off_5, "Active_5", &Daily::Active_5, "Check_5", &Daily::Check_5},
    {&Daily::Day_6, "Off_6", &Daily::Off_6, "Active_6", &Daily::Active_6, "Check_6", &Daily::Check_6},
    {&Daily::Day_7, "Off_7", &Daily::Off_7, "Active_7", &Daily::Active_7, "Check_7", &Daily::Check_7},
};
// clang-format on

// Day n's row; a day outside 1..7 is day 7.
const DayFields& RowOf(int n) {
    return kDayFields[n >= 1 && n <= Daily::kDays ? n - 1 : Daily::kDays - 1];
}
}  // namespace

int& Daily::DayState(int n) {
    return this->*RowOf(n).state;
}

void Daily::DeclareRequired(RequiredRefs& need) const {
    for (const DayFields& day : kDayFields) {
        need(day.offName, this->*day.off);
        need(day.activeName, this->*day.active);
        need(day.checkName, this->*day.check);
    }
    need("Rewardbuttons", Rewardbuttons);
    need("particle", particle);
    need("Camera", Camera);
    need("canvas", canvas);
    need("cam", cam);
    need("firstcam", firstcam);
    need("dailyBonusUIObject", dailyBonusUIObject);
    need("MenuPlayer", MenuPlayer);
}

Daily::Faces Daily::FacesOf(int n) {
    const DayFields& day = RowOf(n);
    return {this->*day.off, this->*day.active, this->*day.check};
}

void Daily::Start() {
    instance = this;
    for (int n = 1; n <= kDays; ++n) DayState(n) = Prefs::GetInt(SavedKeys::Day(n));
    LastDate = Prefs::GetInt(SavedKeys::kLastClaimDate);
    DropOffersOutOfTurn();
    Reward();
    // A day on offer stays on offer until it is claimed: nothing more to offer.
    for (int n = 1; n <= kDays; ++n)
        if (DayState(n) == 1) return;
    if (!NextDayDue()) return;
    // A new day after the whole week was claimed: the calendar carries on with a new week.
    bool weekClaimed = true;
    for (int n = 1; n <= kDays; ++n) weekClaimed = weekClaimed && DayState(n) == 2;
    if (weekClaimed) ClearWeek();
    for (int n = 1; n <= kDays; ++n) {
        if (DayState(n) == 0) {
            Offer(n);
            break;
        }
    }
    Reward();
}

void Daily::Offer(int n) {
    // Stored, so a start of the menu before the next day is due still shows it claimable.
    DayState(n) = 1;
    Prefs::SetInt(SavedKeys::Day(n), 1);
}

void Daily::DropOffersOutOfTurn() {
    // Only the day after the claimed ones can be on offer; another (a tampered save) is locked.
    const int claimed = Prefs::GetInt(SavedKeys::kDaysClaimed);
    for (int n = 1; n <= kDays; ++n) {
        if (DayState(n) != 1 || n - 1 == claimed) continue;
        Debug::LogWarning("Seven-day reward: day " + std::to_string(n) +
                          " is on offer out of turn (days claimed: " + std::to_string(claimed) +
                          "); locked again");
        DayState(n) = 0;
        Prefs::DeleteKey(SavedKeys::Day(n));
    }
}

bool Daily::NextDayDue() {
    const DateTime now = Now();
    const StoredMoment lastClaim = LastClaim();
    if (!lastClaim.Stored()) {
        // Nothing claimed yet, or a save from before whole moments were kept: its day of the month.
        return Prefs::GetInt(SavedKeys::kDaysClaimed) == 0 || LastDate != now.Day();
    }
    const StoredMoment::Reading last = lastClaim.ReadOrRestart(now, "counted as claimed now");
    if (last.state == StoredMoment::State::Tampered) return false;
    if (now < last.moment) {
        // A clock set back before the last claim pays nothing: the next day waits until the clock
        // is a whole day past that claim again.
        lastClaim.WarnClockBehind(now, last.moment, "the next day waits");
        return false;
    }
    return now - last.moment >= kWait;
}

void Daily::Reward() {
    for (int n = 1; n <= kDays; ++n) {
        const Faces f = FacesOf(n);
        const int state = DayState(n);
        // A state the game never stores leaves the faces as the scene set them.
        if (state < 0 || state > 2) continue;
        SetActive(f.off, state == 0);
        SetActive(f.active, state == 1);
        SetActive(f.check, state == 2);
    }
    checkReward();
}

void Daily::checkReward() {
    const int k = Prefs::GetInt(SavedKeys::kDaysClaimed);
    for (size_t i = 0; i < Rewardbuttons.size(); ++i) {
        const bool next = static_cast<int>(i) == k;
        // In step with the faces: only the next day, and only while it shows its claimable face.
        const bool claimable =
            next && i < static_cast<size_t>(kDays) && DayState(static_cast<int>(i) + 1) == 1;
        if (Button* b = Rewardbuttons[i].Get()) b->interactable = claimable;
        if (next) Debug::Log("rewardINDEX" + std::to_string(i));
    }
}

void Daily::ClearWeek() {
    for (int n = 1; n <= kDays; ++n) {
        DayState(n) = 0;
        Prefs::DeleteKey(SavedKeys::Day(n));
    }
    Prefs::SetInt(SavedKeys::kDaysClaimed, 0);
}

void Daily::RestartWeek() {
    ClearWeek();
    Offer(1);
    Reward();
}

void Daily::ClaimDay(int n) {
    if (n < 1 || n > kDays) return;
    Prefs::SetInt(SavedKeys::kDaysClaimed, Prefs::GetInt(SavedKeys::kDaysClaimed) + 1);
    // One day a day: the next is offered a whole day after this claim.
    const DateTime now = Now();
    Prefs::SetInt(SavedKeys::kLastClaimDate, now.Day());
    LastClaim().Store(now);
    if (n >= 2) Debug::Log("Reward " + std::to_string(n));
    // The saturating add: a tampered balance near the top cannot wrap around.
    GameConfiguration::SetVariableIntegerGameKeyValue(SavedKeys::kCash,
                                                      claimCash[static_cast<size_t>(n - 1)]);
    DayState(n) = 2;
    Prefs::SetInt(SavedKeys::Day(n), 2);
    Reward();
    if (RewardConfetti* c = confetti.Get()) {
        const Button* b =
            static_cast<size_t>(n - 1) < Rewardbuttons.size() ? Rewardbuttons[n - 1].Get() : nullptr;
        c->Play(b ? UiTree::FrameOf(b->gameObject()).screenRect().centre() : glm::vec2(270.f, 480.f));
    } else if (ParticleSystem* p = particle.Get()) {
        p->Play();
    }
    SoundsManager::Click();
}

void Daily::ChangeCamera() {
    if (Daily* live = instance.Get()) SetActive(live->MenuPlayer, true);
    SetActive(dailyBonusUIObject, false);
}

void Daily::SetBonus(int currentBonus) {
    bonusIndex = currentBonus;
}
