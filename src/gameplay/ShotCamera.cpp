#include "gameplay/ShotCamera.h"

#include <algorithm>
#include <cmath>

#include "gameplay/BallLauncher.h"
#include "platform/app/InputState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

float ShotCamera::PitchPutting(const Camera& camera, glm::vec3 local, float radius, float screenY) {
    // With the pitch p and the ball at elevation phi and distance rho (in the y-z plane), the
    // top edge sits at screen y when sin(phi + p) + radius / rho = k cos(phi + p).
    const float f = InputState::kReferenceHeight * 0.5f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float k = (InputState::kReferenceHeight * 0.5f - screenY) / f;
    const float rho = std::max(std::hypot(local.y, local.z), radius * 2.f);
    const float phi = std::atan2(local.y, local.z);
    const float alpha = std::atan2(1.f, k);
    const float c = std::clamp(radius / (rho * std::sqrt(1.f + k * k)), -1.f, 1.f);
    // A positive pitch looks down: the camera's up is (0, cos p, sin p), its forward
    // (0, -sin p, cos p), so the ball sits at the angle phi + p above the view's axis.
    return glm::degrees(std::acos(c) - alpha - phi);
}

void ShotCamera::Start() {
    _pitch = restPitch;
    transform().SetLocalEulerAngles({restPitch, transform().localEulerAngles().y, 0.f});
}

float ShotCamera::NeededPitch(float screenY) const {
    const SceneObject* ball = _flying.Get();
    const Camera* camera = GetComponent<Camera>();
    if (!ball || !camera) return restPitch;
    const SceneObject* parent = gameObject().parent();
    const glm::vec3 world = ball->transform().position();
    const glm::vec3 inParent = parent ? parent->transform().InverseTransformPoint(world) : world;
    return std::min(restPitch,
                    PitchPutting(*camera, inParent - transform().localPosition, ballRadius, screenY));
}

void ShotCamera::Update() {
    if (launcher) {
        SceneObject* waiting = launcher->instance.Get();
        // The waiting ball left the launcher's hands: it is in the air.
        if (waiting != _waiting.Get()) {
            if (_waiting && !waiting) _flying = _waiting;
            _waiting = waiting ? Ref<SceneObject>(*waiting) : Ref<SceneObject>();
        }
    }
    const float eased = NeededPitch(softY), hard = NeededPitch(topY);
    _pitch += (eased - _pitch) * std::min(1.f, kEaseRate * Time::deltaTime());
    _pitch = std::min(_pitch, hard);
    transform().SetLocalEulerAngles({_pitch, transform().localEulerAngles().y, 0.f});
}
