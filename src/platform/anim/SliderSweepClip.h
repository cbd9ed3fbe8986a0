#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Ref.h"

class Slider;

// Sweeps a slider's value from `from` up to `to` and back down, over and over: one sweep up and
// down takes `period` seconds of the animator's time, starting at `from`. The value moves at a
// constant rate (a triangle wave). With the animator's default game-time update the sweep stands
// still while the game is paused. The slider is the one given, or the Slider on the animator's
// own object; its range must hold from..to (values outside it are clamped by the slider).
class SliderSweepClip : public AnimationClip {
public:
    SliderSweepClip(float period, float from, float to, Ref<Slider> slider = {})
        : period(period), from(from), to(to), slider(std::move(slider)) {}

    float period;
    float from;
    float to;
    Ref<Slider> slider;

    // The swept value `time` seconds after the sweep started.
    [[nodiscard]] float ValueAt(float time) const;

    void Apply(Animator& animator, float time) override;
};
