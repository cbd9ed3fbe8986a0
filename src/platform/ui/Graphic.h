#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/Behaviour.h"

// Something a canvas draws in its object's rect: an Image or a Text. While enabled and active,
// a graphic with raycastTarget catches the pointer: it blocks whatever lies beneath it, and a
// press on it goes to the nearest control (button, slider...) on its object or above it.
class Graphic : public Behaviour {
public:
    glm::vec4 color{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget = true;
};
