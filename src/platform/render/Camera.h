#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

// A view of the scene from its object, looking along forward (+z) with up (+y) up. The frame is
// drawn by the active camera: of the enabled cameras on objects active in the hierarchy, the
// one with the highest depth (among equals, the first found: the active scene before the kept
// objects, parents before children). The background is a vertical
// gradient from backgroundColor at the bottom of the screen to backgroundTopColor at the top
// (equal by default: a plain colour). Screen points are in the 540x960 reference layout,
// origin top-left, y down, like pointer positions.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 200.f;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    glm::vec4 backgroundTopColor{0.19f, 0.3f, 0.47f, 1.f};
    float depth = 0.f;

    void SetBackground(const glm::vec4& colour) { backgroundColor = backgroundTopColor = colour; }

    [[nodiscard]] glm::mat4 viewMatrix() const;
    // Width / height of the portrait reference layout unless given.
    [[nodiscard]] glm::mat4 projectionMatrix(float aspect = kReferenceAspect) const;

    // x, y in reference pixels; z is the distance in front of the camera (negative: behind).
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    struct Ray {
        glm::vec3 origin, direction;  // direction has unit length
    };
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The active camera of the current engine's loaded scenes, or nullptr.
    [[nodiscard]] static Camera* main();

    static constexpr float kReferenceAspect = 540.f / 960.f;
};
