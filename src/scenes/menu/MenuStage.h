#pragma once

#include "platform/engine/Ref.h"

class Camera;
class ParticleSystem;
class Scene;
class SceneObject;
class ShopContent;

// The menu's 3D stage: the camera (held back until the consent dialog is answered), the light,
// the podium, the player on show (the equipped character in the equipped kit, turned by dragging
// it) and the reward particles. The shop
// screens' models are ShopStage's.
struct MenuStage {
    Ref<SceneObject> cameraObject;
    Ref<Camera> camera;
    Ref<SceneObject> menuPlayer;
    Ref<ParticleSystem> particle;

    static MenuStage Build(Scene& scene, const ShopContent& shop);
};
