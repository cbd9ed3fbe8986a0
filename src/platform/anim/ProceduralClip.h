#pragma once

#include <functional>

#include "platform/anim/AnimationClip.h"

// A clip given as a function of (animator, time); the function must only touch objects that
// live as long as the animator (its own object and children, or Refs it checks).
class ProceduralClip : public AnimationClip {
public:
    using Pose = std::function<void(Animator& animator, float time)>;
    explicit ProceduralClip(Pose pose) : _pose(std::move(pose)) {}
    void Apply(Animator& animator, float time) override {
        if (_pose) _pose(animator, time);
    }

private:
    Pose _pose;
};
