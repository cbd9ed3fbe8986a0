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
    // enough to look down on the court, pitched down (degrees; negative looks up) and narrow, so
    // the ring and the ball fill the phone's screen: the ball in the hands and the ring rest in
    // the play area between the HUD's bands, and the camera tilts up after a thrown ball
    // (ShotCamera) so its whole flight stays there too, the ring still in sight at the top of a
    // perfect throw. Every level's camera stands inside every court's clear room (CourtArt).
    static constexpr glm::vec3 kCameraOffset{1.1f, 6.5f, -9.5f};
    static constexpr float kCameraPitch = 17.f;
    static constexpr float kCameraFieldOfView = 31.f;
    // The screen line (reference pixels, y down) the top of a thrown ball stays below, and where
    // the camera starts tilting after it: the play area's top with a margin.
    static constexpr float kFollowTopY = 168.f;
    static constexpr float kFollowSoftY = 200.f;
    // Every court keeps this room clear above its floor: nothing of its dress (stands, fence)
    // stands within this distance of the court's long axis, between the baseline's stands and
    // the far end (CourtArt's rows keep to it), so a camera inside it sees the play clear.
    static constexpr float kClearHalfWidth = 15.f;
    // A shooter closer to the ring than this would stand under the hoop.
    static constexpr float kMinShotDistance = 3.f;

    [[nodiscard]] static glm::vec3 RingCentre() { return {0.f, kRingHeight, 0.f}; }
    // The scale that turns the rim of the hoop behaviour into a real rim.
    [[nodiscard]] static float HoopScale();
    // The yaw (degrees) of a shooter at floor point (x, z) who faces the ring.
    [[nodiscard]] static float FacingYaw(glm::vec2 shootPoint);
    // Where the waiting ball sits in the shooter's frame: in the hands of the turned player.
    [[nodiscard]] static glm::vec3 HoldPoint();
    // The round's camera of a shooter at (x, z), in his frame: kCameraOffset, brought nearer
    // along its line (its height kept) where that would stand it outside the clear room.
    [[nodiscard]] static glm::vec3 CameraOffset(glm::vec2 shootPoint);
    // Where that camera stands in the world.
    [[nodiscard]] static glm::vec3 CameraPosition(glm::vec2 shootPoint);
    // The world point a shooter at (x, z) releases the ball from.
    [[nodiscard]] static glm::vec3 ReleasePoint(glm::vec2 shootPoint);
    // The upward pitch (degrees) of the high arc that carries a ball thrown at `speed` from
    // `release` through `target`, or nullopt when the target is out of reach. It allows for the
    // physics step (gravity applied before each move, `fixedStep` seconds apart), so the
    // simulated ball follows it, not only the ideal parabola.
    [[nodiscard]] static std::optional<float> LaunchPitch(glm::vec3 release, glm::vec3 target, float speed,
                                                          float fixedStep = 1.f / 60.f);
};
