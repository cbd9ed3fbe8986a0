#pragma once

#include <array>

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

    // What tells one place's models from another's: one row per court, in CourtChoice::kCourts'
    // order (whose rows hold the court's names, backdrop and light). A new court is a row here
    // and there and its builder.
    struct Place {
        Court court;
        const char* root;  // the name of the place's root object
        // Models the place under its root (floor, markings, stands or fence, what lies beyond).
        void (*build)(SceneObject& root, const Place& place);
        // The side stands or fence stand beyond this distance from the court's long axis, the
        // ones behind the baseline beyond backZ: in between, above the floor, stands nothing but
        // the hoop, so every level's camera sees the play clear.
        float sideX, backZ;
    };
    static const std::array<Place, 2> kPlaces;
    [[nodiscard]] static const Place& Of(Court court);

    // The court's place (its Place row's builder under a root of the row's name) with its light
    // (CourtChoice::Row's) over it.
    static SceneObject& Build(SceneObject& parent, Court court);
    // Gives a camera the backdrop that suits the place (the arena's dim roof or the sky).
    static void DressCamera(Camera& camera, Court court);
    // The sun or the arena lamps: a directional light with a matching ambient.
    static SceneObject& AddLight(SceneObject& parent, Court court);
};
