#include "gameplay/BallSounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/SoundsManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr glm::vec3 kGravity{0.f, -9.81f, 0.f};
// Points looked at along a frame's path: at 15 m/s a frame moves 0.25 m, so they stand a few
// centimetres apart, closer than the ring's reach is wide.
constexpr int kPathSamples = 12;
}  // namespace

float BallSounds::RimGap(const glm::vec3& ball) const {
    // The distance from the ball's centre to the ring's circle.
    const glm::vec2 across(ball.x - ringCentre.x, ball.z - ringCentre.z);
    const float out = glm::length(across) - rimRadius;
    const float up = ball.y - ringCentre.y;
    return std::sqrt(out * out + up * up) - (ballRadius + rimTubeRadius);
}

float BallSounds::BoardGap(const glm::vec3& ball) const {
    // Only over the face (a ball beside or under the board touches something else).
    if (std::abs(ball.x - ringCentre.x) > boardHalfWidth + ballRadius || ball.y < boardBottomY - ballRadius ||
        ball.y > boardTopY + ballRadius)
        return std::numeric_limits<float>::infinity();
    return std::abs(ball.z - boardFrontZ) - ballRadius;
}

BallSounds::Surface BallSounds::SurfaceAlong(const glm::vec3& from, const glm::vec3& to) const {
    float rim = std::numeric_limits<float>::infinity();
    float board = rim;
    for (int i = 0; i <= kPathSamples; ++i) {
        const glm::vec3 p = glm::mix(from, to, static_cast<float>(i) / kPathSamples);
        rim = std::min(rim, RimGap(p));
        board = std::min(board, BoardGap(p));
    }
    if (rim <= kReachSlack && rim <= board) return Surface::Rim;
    if (board <= kReachSlack) return Surface::Board;
    return Surface::Floor;
}

void BallSounds::Update() {
    const auto* body = GetComponent<Rigidbody>();
    if (!body) return;
    const glm::vec3 v = body->velocity();
    const glm::vec3 last = _velocity;
    _velocity = v;
    const glm::vec3 position = transform().position();
    const glm::vec3 from = _seen ? _position : position;
    _position = position;
    _seen = true;
    // A new ball starts at rest (in the hands), so a press in its first frame is a throw too.
    if (Time::deltaTime() <= 0.f) return;
    const glm::vec3 change = v - last - kGravity * Time::deltaTime();
    if (glm::length(change) < kTouchChange) return;
    SoundsManager* sm = SoundsManager::instance.Get();
    if (glm::length(last) < 1.f && glm::length(v) > kThrowSpeed) {
        if (sm) sm->ballthrow();
        return;
    }
    if (Time::time() - _lastSound < kQuietSeconds) return;
    _lastSound = Time::time();
    if (!sm) return;
    switch (SurfaceAlong(from, position)) {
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
