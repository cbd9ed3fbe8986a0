/*
 * Turns balls entering the trigger into goals and, at the target, into GameUI's win call. The
 * count lives here; GameUI reads it through score().
 */
#include "gameplay/GoalArea.h"

#include "core/SoundsManager.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/ShotBall.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/SphereCollider.h"

void GoalArea::Awake() {
    instance = this;
    _score = 0;
}

void GoalArea::OnTriggerEnter(Collider& other) {
    SceneObject& ball = other.gameObject();
    // Ignores every collider whose object has no ShotBall, before any sound or effect.
    if (!ball.GetComponent<ShotBall>()) return;
    if (SoundsManager::instance) SoundsManager::instance->cheer();
    if (ball.tag == "Ball") {
        if (auto* sphere = ball.GetComponent<SphereCollider>()) sphere->SetEnabled(false);
        ++_score;
    }
    if (psStar) psStar->Play();
    // Tested after the count rises, and for equality: with a target of 3, the third goal reports
    // the win and a fourth does not.
    if (ChanceCounter::instance && ChanceCounter::instance->toPot == _score && GameUI::instance) {
        Debug::Log("Level Complete Called");
        GameUI::instance->LevelCompleteCall();
    }
    ScoreManager::InitCash();
}
