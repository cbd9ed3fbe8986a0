#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

// Text standing in the 3D scene (a sign on a wall, a score over the court). It lies in its
// object's XY plane, readable from the -z side like a quad, with one line of text
// characterSize metres tall; '\n' starts a new line. The renderer draws it with the DejaVu
// fonts at fontSize pixels per line, so a larger fontSize gives sharper letters, not larger.
class TextMesh : public Behaviour {
public:
    enum class Alignment { Left, Center, Right };

    std::string text;
    glm::vec4 color{1.f};
    float characterSize = 0.25f;
    int fontSize = 64;
    bool bold = true;
    Alignment alignment = Alignment::Center;
};
