#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/ui/TextAnchor.h"

// Text drawn in the 3D scene at its object's transform, facing along the object's -z.
// characterSize is the height of a line in world units at fontSize 0 (the default size);
// a non-zero fontSize scales it by fontSize / 28.
class TextMesh : public Behaviour {
public:
    std::string text;
    glm::vec4 color{1.f, 1.f, 1.f, 1.f};
    float characterSize = 0.1f;
    int fontSize = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    // Height of one line in world units before the object's scale.
    [[nodiscard]] float lineHeight() const { return characterSize * (fontSize > 0 ? fontSize / 28.f : 1.f); }
};
