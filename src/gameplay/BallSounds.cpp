/*
 * Compares the body's velocity with the one kept from the previous frame and turns a jump that
 * gravity does not explain into a cue, picking a knock by where the ball is.
 */
#include "gameplay/BallSounds.h"

#include "core/SoundsManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr glm::vec3 kGravity{0.f, -9.81f, 0.f};
}

BallSounds::Surface BallSounds::SurfaceAt(const glm::vec3& ball) const {
    // The distance from the ball's centre to the ring's tube.
    const glm::vec2 across(ball.x - ringCentre.x, ball.z - ringCentre.z);
    const float out = glm::length(across) - rimRadius;
    const float up = ball.y - ringCentre.y;
    // With the default radius, a centre within 0.12 + 0.08 = 0.2 of the tube counts. The ring is
    // tested first, so it wins where ring and board overlap.
    if (out * out + up * up < (ballRadius + 0.08f) * (ballRadius + 0.08f)) return Surface::Rim;
    if (std::abs(ball.z - boardFrontZ) < ballRadius + 0.06f && ball.y > ringCentre.y - 0.3f &&
        std::abs(ball.x - ringCentre.x) < 1.f)
        return Surface::Board;
    return Surface::Floor;
}

void BallSounds::Update() {
    const auto* body = GetComponent<Rigidbody>();
    if (!body) return;
    const glm::vec3 v = body->velocity();
    const glm::vec3 last = _velocity;
    _velocity = v;
    // A new ball starts at rest (in the hands), so a press in its first frame is a throw too.
    if (Time::deltaTime() <= 0.f) return;
    // Over a 0.02 s frame gravity adds about 0.196 m/s downwards; taking it out leaves close to
    // zero in free flight.
    const glm::vec3 change = v - last - kGravity * Time::deltaTime();
    if (glm::length(change) < kTouchChange) return;
    SoundsManager* sm = SoundsManager::instance.Get();
    // Handled before the quiet time, so a recent knock cannot swallow the throw's sound.
    if (glm::length(last) < 1.f && glm::length(v) > kThrowSpeed) {
        if (sm) sm->ballthrow();
        return;
    }
    if (Time::time() - _lastSound < kQuietSeconds) return;
    _lastSound = Time::time();
    if (!sm) return;
    switch (SurfaceAt(transform().position())) {
        case Surface::Rim:
            sm->RimHit();
            break;
        case Surface::Board:
            sm->BoardHit();
            break;
        case Surface::Floor:
            sm->FloorBounce();
            break;
    }
}
