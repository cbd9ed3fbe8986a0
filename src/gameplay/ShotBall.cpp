/*
 * Handles a throw: the ball is marked active before the chance counter is told, so code run by the
 * counter already sees it active.
 */
#include "gameplay/ShotBall.h"

#include "core/SoundsManager.h"
#include "gameplay/ChanceCounter.h"
#include "platform/app/Debug.h"

void ShotBall::ChangeActive() {
    Debug::Log("Ball Pressed");
    if (SoundsManager::instance) SoundsManager::instance->ballthrow();
    _isActive = true;
    if (ChanceCounter::instance) ChanceCounter::instance->ChanceDecrease();
}
