/*
 * Passes the primary button's press to the Animator found on the same object in Awake.
 */
#include "gameplay/PlayerAnimationController.h"

#include "platform/anim/Animator.h"
#include "platform/app/Debug.h"
#include "platform/app/Input.h"
#include "platform/engine/SceneObject.h"

void PlayerAnimationController::Awake() {
    animator = GetComponent<Animator>();
    Debug::Log(animator ? gameObject().name + " (Animator)" : std::string("null"));
}

void PlayerAnimationController::Update() {
    // Written every frame, so the flag drops back to false without a separate reset.
    if (animator) animator->SetBool("jump", Input::GetMouseButtonDown(0));
}
