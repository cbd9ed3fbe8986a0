/*
 * Answers each query from the current engine's InputState, or from a constant idle one when there
 * is no engine, so callers need no check.
 */
#include "platform/app/Input.h"

#include "platform/engine/Engine.h"

namespace {
// Its pointer rests at the layout's centre, (270, 480), not at the origin.
const InputState kNoInput{};
const InputState& state() {
    return Engine::HasCurrent() ? Engine::Current().input() : kNoInput;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state().pointerDown();
}
bool Input::GetMouseButton(int button) {
    return button == 0 && state().pointerHeld();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && state().pointerUp();
}
glm::vec2 Input::mousePosition() {
    return state().pointerPosition();
}

float Input::GetAxis(std::string_view axis) {
    constexpr float kPerPixel = 0.1f;
    if (axis == "Mouse X") return state().pointerDelta().x * kPerPixel;
    // Reference y grows downwards, hence the sign: moving 20 pixels up gives a delta of -20 and
    // returns 2.0.
    if (axis == "Mouse Y") return -state().pointerDelta().y * kPerPixel;
    return 0.f;
}

bool Input::GetKeyDown(KeyCode key) {
    return state().KeyDown(key);
}
std::string Input::inputString() {
    return state().text();
}
