#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

// The sounds of one ball in play: the throw's whoosh when it leaves the hand, and a knock each
// time it touches the ring, the backboard or the floor (the walls and the stands sound like the
// floor). It tells a touch from free flight by its velocity: in flight a frame changes it by
// gravity alone, a touch changes it by more. What it touched is found along the ball's path over
// the frame, from where it was to where it is: a fast ball has bounced off the thin ring and
// moved on by a ball's width or more before the frame ends, so its end point alone would miss
// the ring.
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
    // How far (m) the path may pass outside a surface's reach and still count as touching it.
    static constexpr float kReachSlack = 0.04f;

    glm::vec3 ringCentre{0.f, 3.05f, 0.f};
    float rimRadius = 0.2286f;
    float rimTubeRadius = 0.0092f;  // the ring's steel, what the ball's surface meets
    float boardFrontZ = 0.2386f;
    // The backboard's face: its half width about the ring's x and its edges' heights.
    float boardHalfWidth = 0.915f;
    float boardBottomY = 2.9f;
    float boardTopY = 3.97f;
    float ballRadius = 0.12f;

    // What a ball whose centre is at `ball` touches.
    [[nodiscard]] Surface SurfaceAt(const glm::vec3& ball) const { return SurfaceAlong(ball, ball); }
    // What a ball whose centre went from `from` to `to` touched on the way: the ring or the
    // board when the path comes within reach of it (the nearer one when both), else the floor.
    [[nodiscard]] Surface SurfaceAlong(const glm::vec3& from, const glm::vec3& to) const;

    void Update() override;

private:
    // How far the ball's surface at centre `ball` stays off the ring's steel and off the board's
    // face (negative: pressed into it).
    [[nodiscard]] float RimGap(const glm::vec3& ball) const;
    [[nodiscard]] float BoardGap(const glm::vec3& ball) const;

    glm::vec3 _velocity{0.f};
    glm::vec3 _position{0.f};
    bool _seen = false;
    double _lastSound = -1.0;
};
