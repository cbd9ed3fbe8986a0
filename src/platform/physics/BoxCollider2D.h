#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/Behaviour.h"

class PhysicsWorld;

// A flat hit area for pointer presses, with no physics body: a rectangle of `size` around
// `offset` in the object's local x-y plane (scaled, turned and placed by its Transform). It only
// takes part in pointer picking while enabled on an active object.
class BoxCollider2D : public Behaviour {
public:
    ~BoxCollider2D() override;

    glm::vec2 offset{0.f};
    glm::vec2 size{1.f};

    // Whether a world-space x-y point (looking along z) falls inside the rectangle.
    [[nodiscard]] bool OverlapPoint(const glm::vec2& worldPoint) const;
    // World distance from origin at which the ray crosses the rectangle, if it does.
    [[nodiscard]] std::optional<float> IntersectRay(const glm::vec3& origin,
                                                    const glm::vec3& direction) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;  // set and cleared by the world
};
