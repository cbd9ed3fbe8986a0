#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/app/InputState.h"

// Static facade over the current engine's InputState, in the words game code expects.
class Input {
public:
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static glm::vec2 mousePosition();
    // "Mouse X" and "Mouse Y": pointer movement this frame, 0.1 per reference pixel, y upwards.
    [[nodiscard]] static float GetAxis(std::string_view axis);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static std::string inputString();
};
