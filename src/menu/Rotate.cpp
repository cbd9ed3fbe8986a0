/*
 * Turns a model while the pointer is dragged; press and release only switch a flag that is false
 * while the pointer is down.
 */
#include "menu/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/app/Debug.h"
#include "platform/app/Input.h"
#include "platform/engine/SceneObject.h"

namespace {
// Multiplying on the right turns the model in its own frame, not the parent's.
void TurnAboutDownAxis(Transform& t, float degrees) {
    t.localRotation = t.localRotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, -1.f, 0.f));
}
}  // namespace

void Rotate::OnPointerDown() {
    Debug::Log("onMouseDown");
    rotation = false;
}

void Rotate::OnPointerUp() {
    Debug::Log("onMouseUp");
    rotation = true;
}

void Rotate::OnPointerDrag() {
    const float h = Input::GetAxis("Mouse X");
    const float v = Input::GetAxis("Mouse Y");
    if (SceneObject* model = Characters.Get()) {
        // Both turns share one axis and so add up: h = 0.5 and v = 0.2 at speed 10 give 5 + 2 = 7
        // degrees.
        TurnAboutDownAxis(model->transform(), h * mRotationSpeed);
        TurnAboutDownAxis(model->transform(), v * mRotationSpeed);
    }
    Debug::Log("Mouse Drag");
}
