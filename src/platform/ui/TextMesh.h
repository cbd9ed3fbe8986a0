#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/ui/TextAnchor.h"

// Text standing in the 3D scene (a sign on a wall, a price over a 3D item). It lies in its
// object's XY plane, readable from the -z side like a quad, each line characterSize world units
// tall before the object's scale; '\n' starts a new line. anchor says which point of the text
// block sits at the object's origin, alignment how lines line up with each other. The renderer
// rasterises it at fontSize pixels per line: a larger fontSize gives sharper letters, not larger.
class TextMesh : public Behaviour {
public:
    enum class Alignment { Left, Center, Right };

    std::string text;
    glm::vec4 color{1.f, 1.f, 1.f, 1.f};
    float characterSize = 0.25f;
    int fontSize = 64;
    bool bold = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
};
