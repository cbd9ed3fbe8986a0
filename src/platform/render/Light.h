#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

// The scene's sun: a directional light shining along its object's forward (+z) axis, plus the
// ambient colour that fills the shadows. The renderer uses the first enabled one it finds;
// with none, a soft light from above.
class Light : public Behaviour {
public:
    glm::vec3 color{1.f, 0.97f, 0.92f};
    float intensity = 1.f;
    glm::vec3 ambientColor{0.42f, 0.45f, 0.52f};
    // Height of the ground that blob shadows lie on.
    float groundHeight = 0.f;

    [[nodiscard]] glm::vec3 direction() const;
    // The light the current engine's scenes draw with, or nullptr.
    [[nodiscard]] static Light* main();
};
