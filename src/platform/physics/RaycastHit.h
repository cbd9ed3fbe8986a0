#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Ref.h"

class Collider;
class SceneObject;

// What a ray query hit: the collider (empty for a 2D hit area), the object it sits on, and where.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<SceneObject> object;
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;  // world units from the ray origin
};
