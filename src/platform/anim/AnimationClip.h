#pragma once

class Animator;

// A procedural animation an Animator plays: Apply poses the animated objects for a moment of
// the clip, `time` seconds after it started (it may run backwards at a negative speed, so time
// can fall below 0). Looping or holding the last pose is the clip's own choice.
class AnimationClip {
public:
    virtual ~AnimationClip() = default;
    virtual void Apply(Animator& animator, float time) = 0;
};
