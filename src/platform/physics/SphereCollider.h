#pragma once

#include "platform/physics/Collider.h"

// A sphere of `radius` around `center` (local space). A non-uniform world scale uses the
// largest axis for the radius.
class SphereCollider : public Collider {
public:
    glm::vec3 center{0.f};
    float radius = 0.5f;

    [[nodiscard]] Shape localShape() const override;
};
