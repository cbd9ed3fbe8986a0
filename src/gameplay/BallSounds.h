#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

// The sounds of one ball in play: the throw's whoosh when it leaves the hand, and a knock each
// time it touches the ring, the backboard or the floor (the walls and the stands sound like the
// floor). It tells a touch from free flight by its velocity: in flight a frame changes it by
// gravity alone, a touch changes it by more.
// Time: reads its rigid body once a frame, after the physics steps; nothing moves while the game
// is paused, so nothing sounds. Touches closer than kQuietSeconds of game time sound once.
// Wiring: the ball builder sets the court's measures; the sounds go through the sound manager's
// cues (SoundsManager::instance, may be empty), so the sound setting silences them.
class BallSounds : public Behaviour {
public:
    enum class Surface { Rim, Board, Floor };

    static constexpr float kThrowSpeed = 5.f;    // leaving the hand faster than this is a throw
    static constexpr float kTouchChange = 1.2f;  // a velocity change beyond gravity's, m/s
    static constexpr double kQuietSeconds = 0.08;

    glm::vec3 ringCentre{0.f, 3.05f, 0.f};
    float rimRadius = 0.2286f;
    float boardFrontZ = 0.2386f;
    float ballRadius = 0.12f;

    // What a ball whose centre is at `ball` touches.
    [[nodiscard]] Surface SurfaceAt(const glm::vec3& ball) const;

    void Update() override;

private:
    glm::vec3 _velocity{0.f};
    double _lastSound = -1.0;
};
