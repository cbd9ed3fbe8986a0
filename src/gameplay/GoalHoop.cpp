/*
 * Builds the rim's collision shape in Awake from spheres spaced evenly around a circle.
 */
#include "gameplay/GoalHoop.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/physics/SphereCollider.h"

void GoalHoop::Awake() {
    for (int i = 0; i < kRimSpheres; ++i) {
        // Twelve steps of 30 degrees close the circle, so this angle and kRimSpheres must change
        // together; i = 3 gives 90 degrees and x = 0.088 + 1.046 = 1.134.
        const float theta = glm::radians(30.f * static_cast<float>(i));
        auto& sphere = gameObject().AddComponent<SphereCollider>();
        sphere.radius = kSphereRadius;
        sphere.center = {kCentreX + kRingRadius * std::sin(theta), kRingHeight,
                         kCentreZ + kRingRadius * std::cos(theta)};
    }
}
