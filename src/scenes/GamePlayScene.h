#pragma once

#include <functional>

class LevelContent;
class ShopContent;
class Scene;
class SceneObject;

// Builds the shooting level (scene 1): the court in its indoor and outdoor dress, the hoop with
// its rim, backboard and goal trigger, one level object per level of the content (each with its
// chance counter, shoot point and shooter rig, whose camera frames the whole shot), the three
// cut-scenes with their titles (CutSceneStage), the HUD and its panels, the HUD controller that
// plays the stored level, and the round's effects: the ball's sounds, a goal's swish and "+1".
// Players and balls wear the shop's shared materials with the equipped kit and ball.
class GamePlayScene {
public:
    static void Build(Scene& scene, const LevelContent& levels, const ShopContent& shop);
    // The ball the launchers throw: a rigid body with a sphere collider, tagged "Ball".
    static SceneObject& MakeBall(Scene& scene);
};
