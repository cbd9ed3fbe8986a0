/*
 * Converts between the stored local position, rotation and scale and their world values. World
 * values are not cached: each call climbs the parent chain through the owner, so a change to an
 * ancestor shows at once. The world setters go the other way, turning the value into the parent's
 * space and storing it as a local one.
 */
#include "platform/engine/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/SceneObject.h"

namespace {
const Transform* parentOf(const SceneObject& o) {
    return o.parent() ? &o.parent()->transform() : nullptr;
}
}  // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // Inverse of qy * qx * qz; angles normalised to [0, 360) as editors show them.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // The third column of the matrix has -sin(pitch) as its y value. Rounding can push it just
    // past 1, where asin would give NaN, hence the clamp.
    const float sx = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and cannot
    // be told apart, so roll is set to 0 and yaw carries the whole turn.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    // Gives 270 for -90 and 90 for 450; 359.9999 becomes 0, so rounding noise just below zero does
    // not show as a full turn.
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.f);
        if (w < 0.f) w += 360.f;
        if (w >= 359.9995f) w = 0.f;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = EulerToQuat(degrees);
}

// Scale applies to a point first, then rotation, then translation.
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
    const Transform* p = parentOf(_owner);
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* p = parentOf(_owner);
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parentOf(_owner);
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    const Transform* p = parentOf(_owner);
    return p ? p->rotation() * localRotation : localRotation;
}

// Under a parent yawed by 90 degrees, a world yaw of 90 is stored as no local turn.
void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parentOf(_owner);
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parentOf(_owner);
    return p ? p->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

// Multiplying on the right makes the turn happen in the object's own frame; on the left it would
// use the parent's axes.
void Transform::Rotate(const glm::vec3& degrees) {
    localRotation = localRotation * EulerToQuat(degrees);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.f));
}
