/*
 * Drives the time keeper's recomputation from the frame loop.
 */
#include "rewards/RewardRemainingTime.h"

#include "rewards/TimeManagement.h"

void RewardRemainingTime::Update() {
    if (TimeManagement* keeper = TimeManagement::instance.Get()) keeper->GetTheTimeDifference();
}
