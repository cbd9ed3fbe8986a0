#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class ParticleSystem;

// The trigger under the ring. Every thrown ball (one carrying ShotBall) that enters cheers and
// bursts stars; one tagged "Ball" also counts a goal and loses its collision shape, so it falls
// out of play and can never count twice. The goal that reaches the level's target tells the HUD.
class GoalArea : public Behaviour {
public:
    static inline Ref<GoalArea> instance;

    Ref<ParticleSystem> psStar;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("psStar", psStar); }

    [[nodiscard]] int score() const { return _score; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    int _score = 0;
};
