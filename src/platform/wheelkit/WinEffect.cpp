/*
 * Pulses the object relative to the scale it has at Start, so 2 peaks at 2.12 by default.
 */
#include "platform/wheelkit/WinEffect.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweener.h"

void WinEffect::Start() {
    Tweener::ScalePingPong(gameObject(), gameObject().transform().localScale * pulseScale, pulseSeconds);
    if (ParticleSystem* p = burst.Get()) p->Play();
}
