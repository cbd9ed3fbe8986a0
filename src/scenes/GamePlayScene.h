#pragma once

#include <functional>

class LevelContent;
class ShopContent;
class Scene;
class SceneObject;

// Builds the shooting level (scene 1): the court in its indoor and outdoor dress, the hoop with
// its rim, backboard and goal trigger, the level manager with the level to be played (its chance
// counter, shoot point and shooter rig, whose camera frames the whole shot), the three cut-scenes
// with their titles (CutSceneStage), the HUD and its panels, the HUD controller that plays the
// stored level, and the round's effects: the ball's sounds, a goal's swish and "+1".
// Only what is played is built, so a load costs the same whatever the content holds: the level
// stored in "Levels" and the worn character (WornKit); the level manager and the launcher make
// another level or character the first time one is asked for. Players and balls wear the shop's
// shared materials with the worn kit and ball.
// `levels` and `shop` must outlive the scene (they are the run's content, read once).
class GamePlayScene {
public:
    static void Build(Scene& scene, const LevelContent& levels, const ShopContent& shop);
    // The ball the launchers throw: a rigid body with a sphere collider, tagged "Ball".
    static SceneObject& MakeBall(Scene& scene);
};
