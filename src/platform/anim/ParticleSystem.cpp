/*
 * Simulates particles that fly out from the object's position. Play resets the run and emits the
 * burst; Simulate then ages and moves the live particles, removes the dead, and turns elapsed run
 * time into new ones.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    ++_playCount;
    _playing = _emitting = true;
    _time = 0.f;
    _emitDebt = 0.f;
    // The play number is mixed in, so each replay differs while the whole sequence stays
    // repeatable for a given seed.
    _rng = seed * 2654435761u + static_cast<std::uint32_t>(_playCount);
    // Xorshift would stay at 0 forever.
    if (_rng == 0) _rng = 1;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    _playing = _emitting = false;
    if (clear) _particles.clear();
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every platform.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(_rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        // A uniform direction on the unit sphere.
        const float z = Random01() * 2.f - 1.f;
        const float a = Random01() * kTwoPi;
        const float r = std::sqrt(std::max(0.f, 1.f - z * z));
        _particles.push_back(
            {origin, glm::vec3(r * std::cos(a), r * std::sin(a), z) * startSpeed, 0.f, startLifetime});
    }
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    for (auto& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so the step already moves with the new speed.
        p.velocity.y -= gravityModifier * kGravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead first frees room under maxParticles for this step's emission.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_emitting) {
        const float before = _time;
        _time += dt;
        // Emission is bounded by the run's end; a looping run goes on.
        const float until = loop ? _time : std::min(_time, duration);
        // Fractions carry over: at 30 per second and dt 1/60 each step adds 0.5, so one particle
        // appears every second step.
        _emitDebt += std::max(0.f, until - before) * rateOverTime;
        const int due = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(due);
        Emit(due);
        if (!loop && _time >= duration) _emitting = false;
    }
    if (!_emitting && _particles.empty()) _playing = false;
}
