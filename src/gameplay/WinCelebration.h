#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ParticleSystem;
class Text;

// The win cut-scene's party: confetti bursts over the cheering player and the round's reward
// counts into the cash shown, from the balance before the win to the balance after it, a coin
// tick for every ten. The reward itself is paid by the HUD when the win panel comes up.
// Time: real time (the cut-scene runs on while paused): the count starts kCountDelay after the
// cut-scene shows and takes kCountSeconds.
// Wiring: `cash` and the confetti systems are set by the scene builder; the ticks go through the
// sound manager (may be empty).
class WinCelebration : public Behaviour {
public:
    static constexpr float kCountDelay = 0.8f;
    static constexpr float kCountSeconds = 2.5f;

    Ref<Text> cash;
    std::vector<Ref<ParticleSystem>> confetti;
    int reward = 100;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("cash", cash);
        need("confetti", confetti);
    }

    void OnEnable() override;
    void Update() override;

private:
    void Show(int amount);

    int _from = 0;
    int _shown = -1;
    float _time = 0.f;
};
