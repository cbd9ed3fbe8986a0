#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

BoxCollider2D::~BoxCollider2D() {
    if (_world) _world->Remove(*this);
}

std::optional<float> BoxCollider2D::IntersectRay(const glm::vec3& origin, const glm::vec3& direction) const {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) return std::nullopt;  // squashed flat: no area
    if (glm::dot(direction, direction) <= 0.f) return std::nullopt;
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 d = glm::normalize(direction);
    const glm::vec3 localOrigin = toLocal * glm::vec4(origin, 1.f);
    const glm::vec3 localDir = toLocal * glm::vec4(d, 0.f);
    if (std::abs(localDir.z) < 1e-9f) return std::nullopt;  // parallel to the plane
    // The map is affine, so the ray parameter is the same in both spaces: a world distance.
    const float t = -localOrigin.z / localDir.z;
    if (t < 0.f) return std::nullopt;
    const glm::vec3 p = localOrigin + t * localDir;
    const glm::vec2 half = glm::abs(size) * 0.5f;
    if (std::abs(p.x - offset.x) > half.x || std::abs(p.y - offset.y) > half.y) return std::nullopt;
    return t;
}

bool BoxCollider2D::OverlapPoint(const glm::vec2& worldPoint) const {
    // Looking along +z from well in front of the area, so a tilted area is still crossed.
    const float z = transform().position().z - 1000.f;
    return IntersectRay({worldPoint, z}, {0.f, 0.f, 1.f}).has_value();
}

void BoxCollider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(gameObject().scene().engine())) world->Add(*this);
}

void BoxCollider2D::OnDisable() {
    if (_world) _world->Remove(*this);
}
