#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ParticleSystem;

// The glow that marks a won sector: once started, its object pulses in scale without end
// (`pulseScale` times its own scale and back every `pulseSeconds`) and `burst` plays once.
// Time: game time (the tween of the pulse). It lives until its object is destroyed, which ends
// the pulse with it. Wiring: `burst` may be empty.
class WinEffect : public Behaviour {
public:
    Ref<ParticleSystem> burst;
    float pulseScale = 1.06f;
    float pulseSeconds = 0.35f;

    void Start() override;
};
