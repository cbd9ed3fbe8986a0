#pragma once

#include <array>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/time/TimeSpan.h"

class Button;
class Camera;
class Canvas;
class ParticleSystem;
class RewardConfetti;
class SceneObject;

// The seven-day reward of the main menu. Each day pays its cash once, in order, one day a day:
// a claim stores its whole moment under "LastDayTime" (and its day of the month under
// "LastDate"), and the next day is offered at a start of the menu a whole day (kWait) after it.
// A clock set back before the last claim offers nothing (one warning) until it is a whole day
// past that claim again; an unreadable stored moment counts as a claim made now. A save without
// the moment (from an older version) offers the next day on another day of the month.
// The claim button whose index equals the number of days claimed so far ("LastDay") is the only
// one that can be pressed, and only while its day shows the claimable face. Each day shows one
// of three faces, its state stored under "Day_1" ... "Day_7": locked (0, or no key), claimable
// (1: offered, kept until claimed, so every start of the menu shows it claimable until then)
// or claimed (2). An offer on another day than the one after the claimed days (a tampered
// save) is locked again with a warning. The calendar carries on: a start on a new day after
// all seven were claimed begins a new week, and RestartWeek (bound by the scene to the daily
// bonus's restart after missed days) begins one at once with day 1 on offer. It also holds
// menu objects other screens switch through `instance`: the menu's player model, the reward
// panel, the particle effect, the menu canvas and cameras.
// Order of a claim: the count and the moment stored, the cash paid, the day marked claimed, the
// days redrawn, then the burst (the panel's confetti, or else the particle) and the click.
class Daily : public Behaviour {
public:
    static constexpr int kDays = 7;
    // Cash paid by the claim of day 1 ... day 7: the content's, set by the scene.
    std::array<int, kDays> claimCash{};
    // From one claim to the next day's offer.
    static constexpr TimeSpan kWait{24, 0, 0};

    int LastDate = 0;
    int Day_1 = 0, Day_2 = 0, Day_3 = 0, Day_4 = 0, Day_5 = 0, Day_6 = 0, Day_7 = 0;
    Ref<SceneObject> Off_1, Active_1, Check_1;
    Ref<SceneObject> Off_2, Active_2, Check_2;
    Ref<SceneObject> Off_3, Active_3, Check_3;
    Ref<SceneObject> Off_4, Active_4, Check_4;
    Ref<SceneObject> Off_5, Active_5, Check_5;
    Ref<SceneObject> Off_6, Active_6, Check_6;
    Ref<SceneObject> Off_7, Active_7, Check_7;
    Ref<SceneObject> dailyReaward;
    std::vector<Ref<Button>> Rewardbuttons;
    Ref<ParticleSystem> particle;
    // Optional: confetti drawn over the panel. When set, a claim bursts it from the claimed
    // day's button instead of playing `particle`, which lies under the panel's dimmed backdrop.
    Ref<RewardConfetti> confetti;
    Ref<SceneObject> Camera;

private:
    int bonusIndex = 0;

public:
    Ref<::Canvas> canvas;
    Ref<::Camera> cam;
    Ref<SceneObject> firstcam;
    static inline Ref<Daily> instance;
    Ref<SceneObject> dailyBonusUIObject;
    Ref<SceneObject> MenuPlayer;

    // The references the scene builder must set: the seven days' faces and the menu objects.
    void DeclareRequired(RequiredRefs& need) const override;

    void Start() override;

    // Redraws the seven days, then enables the next claim button.
    void Reward();
    // Enables the claim button of the next day only.
    void checkReward();
    // The claim button of day n (1..7): pays the day's cash and marks it claimed.
    void ClaimDay(int n);
    // The panel's close button: shows the menu player again and closes the reward panel.
    void ChangeCamera();
    void SetBonus(int currentBonus);
    // Clears the seven days and the count and offers day 1 now.
    void RestartWeek();

    // The state of day n (1..7).
    [[nodiscard]] int& DayState(int n);
    [[nodiscard]] int bonus() const { return bonusIndex; }

    // The three faces of day n (1..7): its Off_n, Active_n and Check_n fields.
    struct Faces {
        Ref<SceneObject>& off;
        Ref<SceneObject>& active;
        Ref<SceneObject>& check;
    };
    [[nodiscard]] Faces FacesOf(int n);

private:
    // Whether a whole day has passed since the last claim (see the class comment).
    bool NextDayDue();
    // Day n becomes claimable, in memory and in the save.
    void Offer(int n);
    void DropOffersOutOfTurn();
    // Every day back to locked, the claimed count to 0.
    void ClearWeek();
};
