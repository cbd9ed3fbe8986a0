#pragma once

#include "platform/engine/Ref.h"

class Camera;
class ParticleSystem;
class Scene;
class SceneObject;

// The menu's 3D stage: the camera (held back until the consent dialog is answered), the light,
// the podium, the player on show (turned by dragging it), the customization screens' character
// display (hidden) and the reward particles.
struct MenuStage {
    Ref<SceneObject> cameraObject;
    Ref<Camera> camera;
    Ref<SceneObject> menuPlayer;
    Ref<SceneObject> characters;
    Ref<ParticleSystem> particle;

    static MenuStage Build(Scene& scene);
};
