#pragma once

#include "menu/CourtChoice.h"
#include "platform/engine/Ref.h"

class Camera;
class SceneObject;

// The two places a level is played, built by code under a parent object: an indoor arena (wood
// floor, painted lines, walls, stands with a crowd, lamps) and an outdoor court (asphalt, a
// painted court, chain-link fence, skyline and trees under the sky). The basket's spot on the
// floor is the parent's origin: the baseline runs behind it at z = +1.575 m and the court
// stretches toward -z, where the shooter stands. The floor is at y = 0.
class CourtArt {
public:
    static constexpr float kBaselineZ = 1.575f;
    static constexpr float kFreeThrowZ = -4.225f;

    // The court's place with its light (CourtChoice::Row's) over it.
    static SceneObject& Build(SceneObject& parent, Court court);
    static SceneObject& BuildIndoor(SceneObject& parent);
    static SceneObject& BuildOutdoor(SceneObject& parent);
    // Gives a camera the backdrop that suits the place (the arena's dim roof or the sky).
    static void DressCamera(Camera& camera, Court court);
    // The sun or the arena lamps: a directional light with a matching ambient.
    static SceneObject& AddLight(SceneObject& parent, Court court);
};
