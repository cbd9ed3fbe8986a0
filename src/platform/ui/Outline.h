#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/Behaviour.h"

// A dark edge round the letters of the Text on its object: the text is drawn again `width`
// reference pixels out in every direction in `colour`, under the letters, so lettering reads over
// a busy or like-coloured picture. The edge fades with the text (its alpha times the text's).
class Outline : public Behaviour {
public:
    glm::vec4 colour{0.f, 0.f, 0.f, 1.f};
    float width = 2.f;
};
