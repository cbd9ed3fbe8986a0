/*
 * Each call adds a new particle system to the given object and copies the burst's values into it,
 * so later changes to the struct don't reach it.
 */
#include "scenes/menu/GoldBurst.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "scenes/Palette.h"

ParticleSystem& GoldBurst::AddTo(SceneObject& o) const {
    auto& effect = o.AddComponent<ParticleSystem>();
    effect.burstCount = count;
    effect.startSpeed = speed;
    effect.startLifetime = lifetime;
    effect.gravityModifier = gravity;
    effect.startColor = Palette::Gold;
    effect.useUnscaledTime = true;
    return effect;
}
