/*
 * Describes the sphere with its radius in x; y and z stay zero.
 */
#include "platform/physics/SphereCollider.h"

Collider::Shape SphereCollider::localShape() const {
    return {Shape::Kind::Sphere, center, glm::vec3(radius, 0.f, 0.f)};
}
