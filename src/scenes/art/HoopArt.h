#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Ref.h"

class SceneObject;

// The look of a hoop (no colliders): backboard with its target square and padding, orange ring,
// white net, bracket and pole. Built in the hoop model's own units: the ring's centre at
// (0.088, 2.874, 1.109) with a radius of 1.046, where the rim colliders of the game sit, the
// backboard's face at z = 0 and the ring standing out toward +z. Scale and turn the hoop object
// to fit a court (PlaceRing does the arithmetic).
class HoopArt {
public:
    static constexpr glm::vec3 kRingCentre{0.088f, 2.874f, 1.109f};
    static constexpr float kRingRadius = 1.046f;
    static constexpr float kRegulationRingRadius = 0.225f;  // metres

    struct Parts {
        Ref<SceneObject> backboard, ring, net, pole;
    };
    // floorY: the local height of the floor, where the pole stands (no pole when nothing is
    // given, e.g. a hoop on a wall).
    static Parts Build(SceneObject& hoop, float floorY = 0.f, bool withPole = true);

    // Scales the hoop object to a regulation ring, turns it by yawDegrees about y (180: the
    // ring stands out toward -z, facing a shooter there) and moves it so the ring's centre lies
    // at ringWorld. The hoop object must be a root object or under an unmoved parent.
    static void PlaceRing(SceneObject& hoop, glm::vec3 ringWorld, float yawDegrees = 180.f);
    // The floor height in the hoop's local units once it is placed (for Build's floorY).
    [[nodiscard]] static float LocalFloorY(const SceneObject& hoop, float floorWorldY = 0.f);
};
