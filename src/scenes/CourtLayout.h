#pragma once

#include <optional>

#include <glm/glm.hpp>

// The measures of the court every level shares: a regulation ring 3.05 m above the floor with
// the hoop's centre at the origin, the backboard behind it (+z), and how a shooter standing at a
// level's shoot point releases the ball. Shooters face the ring; the throw's pitch is worked
// out so that a perfect throw drops through the middle of the ring.
class CourtLayout {
public:
    static constexpr float kRimRadius = 0.2286f;
    static constexpr float kRingHeight = 3.05f;
    static constexpr float kBallRadius = 0.12f;
    static constexpr float kBallMass = 0.62f;
    // From the ring's centre to the front of the backboard (as the hoop's art has it).
    static constexpr float kBoardToRingCentre = 0.2386f;
    // Where the ball leaves the hand, in the shooter's frame (y up, z towards the ring).
    static constexpr float kReleaseHeight = 2.35f;
    static constexpr float kReleaseForward = 0.3f;
    // Where a new ball waits, in the player's frame: between his hands, held at chest height.
    static constexpr float kHoldHeight = 1.54f;
    static constexpr float kHoldForward = 0.46f;
    // The player stands turned this far (degrees, to the right) off the line to the ring, so that
    // the camera behind his right shoulder sees the ball he holds in front of his chest.
    static constexpr float kShooterTurn = 50.f;
    // The round's camera, in the shooter's frame: behind and to the right of the player, high
    // enough to look over the court, pitched up (degrees; negative looks up) and wide enough
    // that the ball in the hands, the ring and the whole flight of an early, a perfect and a
    // late throw fit between the HUD's top and bottom bands.
    static constexpr glm::vec3 kCameraOffset{1.1f, 3.4f, -6.6f};
    static constexpr float kCameraPitch = -6.5f;
    static constexpr float kCameraFieldOfView = 70.f;
    // A shooter closer to the ring than this would stand under the hoop.
    static constexpr float kMinShotDistance = 3.f;

    [[nodiscard]] static glm::vec3 RingCentre() { return {0.f, kRingHeight, 0.f}; }
    // The scale that turns the rim of the hoop behaviour into a real rim.
    [[nodiscard]] static float HoopScale();
    // The yaw (degrees) of a shooter at floor point (x, z) who faces the ring.
    [[nodiscard]] static float FacingYaw(glm::vec2 shootPoint);
    // Where the waiting ball sits in the shooter's frame: in the hands of the turned player.
    [[nodiscard]] static glm::vec3 HoldPoint();
    // The world point a shooter at (x, z) releases the ball from.
    [[nodiscard]] static glm::vec3 ReleasePoint(glm::vec2 shootPoint);
    // The upward pitch (degrees) of the high arc that carries a ball thrown at `speed` from
    // `release` through `target`, or nullopt when the target is out of reach. It allows for the
    // physics step (gravity applied before each move, `fixedStep` seconds apart), so the
    // simulated ball follows it, not only the ideal parabola.
    [[nodiscard]] static std::optional<float> LaunchPitch(glm::vec3 release, glm::vec3 target, float speed,
                                                          float fixedStep = 1.f / 60.f);
};
