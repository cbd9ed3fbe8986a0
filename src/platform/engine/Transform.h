#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and the world values
// derived through the hierarchy. Euler angles are in degrees, applied in the order Z, X, Y
// (roll, pitch, yaw), the usual convention of game editors.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    glm::vec3 localPosition{0.f};
    glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale{1.f};

    [[nodiscard]] glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    [[nodiscard]] glm::mat4 localMatrix() const;
    [[nodiscard]] glm::mat4 localToWorldMatrix() const;

    [[nodiscard]] glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    [[nodiscard]] glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    [[nodiscard]] glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // The world scale as seen along the object's own axes (exact without shear).
    [[nodiscard]] glm::vec3 lossyScale() const;

    [[nodiscard]] glm::vec3 forward() const;  // +z
    [[nodiscard]] glm::vec3 right() const;    // +x
    [[nodiscard]] glm::vec3 up() const;       // +y

    void Translate(const glm::vec3& delta) { localPosition += delta; }
    // Turns by the given Euler angles about the object's own axes.
    void Rotate(const glm::vec3& degrees);

    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    [[nodiscard]] SceneObject& sceneObject() const { return _owner; }

    [[nodiscard]] static glm::quat EulerToQuat(const glm::vec3& degrees);
    [[nodiscard]] static glm::vec3 QuatToEuler(const glm::quat& q);

private:
    SceneObject& _owner;
};
