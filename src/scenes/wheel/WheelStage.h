#pragma once

#include "platform/engine/Ref.h"

class LampsController;
class RewardContent;
class SceneObject;
class WheelController;

// The wheel in 3D, under the wheel's root object: the sunburst behind it, the reel with the
// content's sectors (coins written by the sectors themselves, one big win), the lamps round the
// rim (fixed to the stand while the reel turns under them) and the flapping pointer at the top
// of the rim, which ticks at each sector edge. The camera stands kCameraDistance in front with
// a 60 degree view; the wheel's centre is at layout y 470, its radius 215 layout pixels.
// It hands the controller the reel, the lamps, the pointer's flap and the glow a win makes.
struct WheelStage {
    static constexpr float kCameraDistance = 10.f;

    Ref<SceneObject> reel;
    Ref<LampsController> lamps;

    static WheelStage Build(SceneObject& root, WheelController& wheel, const RewardContent& rewards);
};
