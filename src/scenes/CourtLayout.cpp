#include "scenes/CourtLayout.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GoalHoop.h"

namespace {
constexpr float kGravity = 9.81f;
}

float CourtLayout::HoopScale() {
    return kRimRadius / GoalHoop::kRingRadius;
}

float CourtLayout::FacingYaw(glm::vec2 p) {
    const glm::vec2 toRing = glm::vec2(RingCentre().x, RingCentre().z) - p;
    return glm::degrees(std::atan2(toRing.x, toRing.y));
}

glm::vec3 CourtLayout::HoldPoint() {
    const float turn = glm::radians(kShooterTurn);
    return {kHoldForward * std::sin(turn), kHoldHeight, kHoldForward * std::cos(turn)};
}

namespace {
// A point of the shooter's frame (x right, y up, z towards the ring) in the world.
glm::vec3 InWorld(glm::vec2 shootPoint, glm::vec3 local) {
    const float yaw = glm::radians(CourtLayout::FacingYaw(shootPoint));
    const glm::vec2 right(std::cos(yaw), -std::sin(yaw)), ahead(std::sin(yaw), std::cos(yaw));
    const glm::vec2 flat = shootPoint + right * local.x + ahead * local.z;
    return {flat.x, local.y, flat.y};
}
}  // namespace

glm::vec3 CourtLayout::CameraOffset(glm::vec2 shootPoint) {
    // Half a metre inside the room's side; the back offset shrinks until the camera is there.
    const float limit = kClearHalfWidth - 0.5f;
    glm::vec3 offset = kCameraOffset;
    const float x0 = InWorld(shootPoint, {offset.x, 0.f, 0.f}).x;
    const float x1 = InWorld(shootPoint, offset).x;
    if (std::abs(x1) > limit && std::abs(x1 - x0) > 1e-4f) {
        const float t = std::clamp(((x1 > 0.f ? limit : -limit) - x0) / (x1 - x0), 0.f, 1.f);
        offset.z *= t;
    }
    return offset;
}

glm::vec3 CourtLayout::CameraPosition(glm::vec2 shootPoint) {
    return InWorld(shootPoint, CameraOffset(shootPoint));
}

glm::vec3 CourtLayout::ReleasePoint(glm::vec2 p) {
    const glm::vec2 toRing = glm::vec2(RingCentre().x, RingCentre().z) - p;
    const float length = glm::length(toRing);
    const glm::vec2 ahead = length > 0.f ? toRing / length * kReleaseForward : glm::vec2(0.f);
    return {p.x + ahead.x, kReleaseHeight, p.y + ahead.y};
}

std::optional<float> CourtLayout::LaunchPitch(glm::vec3 release, glm::vec3 target, float speed,
                                              float fixedStep) {
    const float d = glm::length(glm::vec2(target.x - release.x, target.z - release.z));
    const float h = target.y - release.y;
    if (d <= 0.f || speed <= 0.f) return std::nullopt;
    // Stepping gravity before each move drops the ball by g*t*dt/2 below the ideal parabola: the
    // same path as an ideal throw whose upward speed is g*dt/2 lower.
    const float lift = kGravity * fixedStep * 0.5f;
    auto heightAt = [&](float pitchRad) {
        const float vx = speed * std::cos(pitchRad);
        const float vy = speed * std::sin(pitchRad) - lift;
        const float t = d / vx;
        return vy * t - 0.5f * kGravity * t * t - h;
    };
    // The height reached over the target rises with the pitch up to a peak and falls after it;
    // the high arc lies beyond the peak, where it comes down steeply through the ring.
    float lo = 0.f, hi = glm::radians(89.f);
    for (int i = 0; i < 80; ++i) {
        const float a = lo + (hi - lo) / 3.f, b = hi - (hi - lo) / 3.f;
        if (heightAt(a) < heightAt(b))
            lo = a;
        else
            hi = b;
    }
    float peak = 0.5f * (lo + hi);
    if (heightAt(peak) < 0.f) return std::nullopt;
    lo = peak;
    hi = glm::radians(89.f);
    if (heightAt(hi) > 0.f) return std::nullopt;
    for (int i = 0; i < 80; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (heightAt(mid) > 0.f)
            lo = mid;
        else
            hi = mid;
    }
    return glm::degrees(0.5f * (lo + hi));
}
