#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/Behaviour.h"

// A burst-and-stream particle effect, simulated in world space from its object's position.
// Play starts a run of `duration` seconds: `burstCount` particles at once, then `rateOverTime`
// per second while the run lasts (a looping system runs until Stop). Particles fly out in random
// directions at startSpeed, pulled down by gravityModifier x 9.81, and live startLifetime
// seconds. isPlaying is true from Play until the run is over and its last particle has died, or
// until Stop; Stop ends the emission and keeps the live particles (or clears them). Playing
// again restarts the run. It simulates on game time (or real time with useUnscaledTime) while
// its object is active; the same seed gives the same particles.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        glm::vec3 position{0.f};
        glm::vec3 velocity{0.f};
        float age = 0.f;
        float lifetime = 1.f;
    };

    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = false;
    int burstCount = 20;
    float rateOverTime = 0.f;
    float startLifetime = 1.f;
    float startSpeed = 2.f;
    float startSize = 0.1f;
    glm::vec4 startColor{1.f, 0.9f, 0.3f, 1.f};
    float gravityModifier = 0.f;
    bool useUnscaledTime = false;
    int maxParticles = 500;
    std::uint32_t seed = 1;

    void Play();
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }

    [[nodiscard]] bool isPlaying() const { return _playing; }
    [[nodiscard]] bool isEmitting() const { return _emitting; }
    // Seconds into the current run.
    [[nodiscard]] float time() const { return _time; }
    // How many times Play has been called.
    [[nodiscard]] int playCount() const { return _playCount; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(_particles.size()); }
    [[nodiscard]] std::span<const Particle> particles() const { return _particles; }

    // Advances the simulation by dt seconds; Update calls it with the frame's time.
    void Simulate(float dt);

    void Awake() override;
    void Update() override;

private:
    void Emit(int count);
    [[nodiscard]] float Random01();

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0.f;
    float _emitDebt = 0.f;
    int _playCount = 0;
    std::uint32_t _rng = 1;
};
