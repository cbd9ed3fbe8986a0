#pragma once

#include <glm/vec2.hpp>

// One pointer event as the UI router hands it to a control, in reference pixels.
struct PointerEventData {
    glm::vec2 position{0.f};       // where the pointer is now
    glm::vec2 pressPosition{0.f};  // where it went down
    glm::vec2 delta{0.f};          // movement since the last event of this press
};
