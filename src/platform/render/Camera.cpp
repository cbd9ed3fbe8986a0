/*
 * Turns a camera's transform and lens fields into matrices, and converts between world space and
 * the 540x960 reference layout. Both conversions use the same view and projection with the default
 * aspect, so they undo each other and must be changed together.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/app/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The world is x right, y up, z forward; GL looks down -z, so the view mirrors z.
    const glm::mat4 world = glm::translate(glm::mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
    // Only position and rotation enter, so the object's scale doesn't affect the view. After the
    // mirror a point 5 ahead of the camera has view z of -5.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.f);
    const glm::vec4 clip = projectionMatrix() * view;
    // Points level with the camera have a w of zero; the tiny substitute avoids dividing by it.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc(clip.x / w, clip.y / w);
    return {(ndc.x * 0.5f + 0.5f) * InputState::kReferenceWidth,
            (0.5f - ndc.y * 0.5f) * InputState::kReferenceHeight, -view.z};
}

Camera::Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Maps the layout to -1..1 with y flipped: (270, 480) becomes (0, 0), and the top left corner
    // (-1, 1).
    const glm::vec2 ndc(screen.x / InputState::kReferenceWidth * 2.f - 1.f,
                        1.f - screen.y / InputState::kReferenceHeight * 2.f);
    const glm::mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.f, 1.f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.f, 1.f);
    // The inverse projection yields homogeneous points, which are positions only after division by
    // their own w.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : Engine::Current().scenes().FindObjectsOfType<Camera>())
        if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}
