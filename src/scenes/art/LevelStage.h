#pragma once

#include "platform/engine/Ref.h"
#include "scenes/art/CharacterArt.h"
#include "scenes/art/HoopArt.h"

class Camera;
class Scene;
class SceneObject;

// The dressed set of the shooting level: both courts (the indoor one inactive), the hoop on its
// pole with the ring at regulation height over the basket spot, a player at the free-throw line
// holding a ball, the camera behind the player and the light. Gameplay puts its behaviours on
// these objects (or builds its own from the same art).
class LevelStage {
public:
    struct Objects {
        Ref<SceneObject> outdoor, indoor, hoop, player, ball;
        Ref<Camera> camera;
        CharacterArt::Parts playerParts;
        HoopArt::Parts hoopParts;
    };
    static constexpr float kRimHeight = 3.05f;

    static Objects Place(Scene& scene, bool indoor = false);
};
