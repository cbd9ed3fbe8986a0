#pragma once

class ParticleSystem;
class SceneObject;

// A burst of gold sparks that plays in unscaled time (so a dialog holding the time scale at 0
// does not freeze it): the menu's reward particles and the style shop's refresh.
struct GoldBurst {
    int count;
    float speed;     // metres a second at the start
    float lifetime;  // seconds
    float gravity;   // times the world's

    // The particle system on `o`, set up as this burst.
    ParticleSystem& AddTo(SceneObject& o) const;
};
