#pragma once

#include "platform/physics/Collider.h"

// An axis-aligned box (in the object's local frame) of edge lengths `size` around `center`.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};

    [[nodiscard]] Shape localShape() const override;
};
