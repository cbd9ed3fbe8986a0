/*
 * Moves its own transform along a timed blend; OnEnable rewinds the clock, so showing the object
 * again replays the move.
 */
#include "gameplay/CutSceneDolly.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void CutSceneDolly::OnEnable() {
    _time = 0.f;
    Pose(0.f);
}

void CutSceneDolly::Update() {
    _time += Time::unscaledDeltaTime();
    // A duration of zero or less jumps to the end pose and avoids the division.
    Pose(seconds > 0.f ? std::clamp(_time / seconds, 0.f, 1.f) : 1.f);
}

void CutSceneDolly::Pose(float k) {
    // Smoothstep: k = 0.25 gives 0.0625 * 2.5 = 0.156, a slow start.
    const float e = k * k * (3.f - 2.f * k);
    transform().localPosition = glm::mix(fromPosition, toPosition, e);
    transform().localRotation =
        glm::slerp(Transform::EulerToQuat(fromEuler), Transform::EulerToQuat(toEuler), e);
}
