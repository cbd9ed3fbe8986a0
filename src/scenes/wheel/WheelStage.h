#pragma once

#include "platform/engine/Ref.h"
#include "platform/wheelkit/ObjectTemplate.h"

class Animator;
class LampsController;
class RewardContent;
class Scene;
class SceneObject;

// The wheel in 3D, under the wheel's root object: the sunburst behind it, the reel with the
// content's sectors (coins written by the sectors themselves, one big win), the lamps round the
// rim (fixed to the stand while the reel turns under them) and the flapping pointer at the top
// of the rim, which ticks at each sector edge. The camera stands kCameraDistance in front with
// a 60 degree view; the wheel's centre is at layout y 470, its radius 215 layout pixels.
struct WheelStage {
    static constexpr float kCameraDistance = 10.f;

    Ref<SceneObject> reel;
    Ref<LampsController> lamps;
    Ref<Animator> pointerFlap;
    // The glow over a won sector, made by the controller when a spin ends.
    ObjectTemplate winGlow;

    static WheelStage Build(SceneObject& root, const RewardContent& rewards);
};
