/*
 * Maps clip time to a triangle wave and writes it to the given slider, or else to one on the
 * animator's object.
 */
#include "platform/anim/SliderSweepClip.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"

float SliderSweepClip::ValueAt(float time) const {
    if (!(period > 0.f)) return from;
    // Phase 0..1 over one period, also for negative times; 0..0.5 climbs, 0.5..1 falls.
    float phase = std::fmod(time / period, 1.f);
    // With period 2, time -0.5 gives phase -0.25, which wraps to 0.75: halfway, on the falling
    // side.
    if (phase < 0.f) phase += 1.f;
    const float up = phase < 0.5f ? phase * 2.f : (1.f - phase) * 2.f;
    return from + (to - from) * up;
}

void SliderSweepClip::Apply(Animator& animator, float time) {
    Slider* target = slider.Get();
    if (!target) target = animator.GetComponent<Slider>();
    if (target) target->SetValue(ValueAt(time));
}
