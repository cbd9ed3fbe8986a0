#include <gtest/gtest.h>

#include <cmath>

#include "scenes/CourtLayout.h"
#include "scenes/LevelContent.h"

namespace {

// Steps a throw the way the physics does (gravity, then the move, every 1/60 s) and returns how
// far from the ring's centre it passes when it comes down through the ring's height.
float MissDistance(glm::vec3 from, float pitchDegrees, float yawDegrees, float speed) {
    const float p = glm::radians(pitchDegrees), y = glm::radians(yawDegrees);
    // Yaw 0 points along +z and a positive yaw turns towards +x.
    glm::vec3 v = speed * glm::vec3(std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y));
    glm::vec3 x = from;
    const float dt = 1.f / 60.f;
    for (int i = 0; i < 600; ++i) {
        const glm::vec3 before = x;
        v.y -= 9.81f * dt;
        x += v * dt;
        if (v.y < 0.f && before.y >= CourtLayout::kRingHeight && x.y < CourtLayout::kRingHeight) {
            // Share of the step flown when the ring's height is reached: falling from 3.2 to 3.0
            // past a height of 3.05 would give 0.15 / 0.2 = 0.75.
            const float f = (before.y - CourtLayout::kRingHeight) / (before.y - x.y);
            const glm::vec3 cross = before + f * (x - before);
            return glm::length(glm::vec2(cross.x, cross.z) -
                               glm::vec2(CourtLayout::RingCentre().x, CourtLayout::RingCentre().z));
        }
    }
    // No downward crossing within 600 steps (10 s) gives a distance that fails the caller's limit.
    return 1e9f;
}

TEST(CourtLayout, ThePitchCarriesAPerfectThrowThroughTheRingCentre) {
    const glm::vec2 points[] = {{0.f, -4.f}, {0.f, -7.f}, {-4.f, -6.5f}, {6.5f, -6.5f}, {0.f, -10.5f}};
    for (glm::vec2 p : points) {
        const glm::vec3 release = CourtLayout::ReleasePoint(p);
        const auto pitch = CourtLayout::LaunchPitch(release, CourtLayout::RingCentre(), 11.f);
        ASSERT_TRUE(pitch) << p.x << "," << p.y;
        EXPECT_GT(*pitch, 45.f) << "a high arc that drops into the ring";
        EXPECT_LT(MissDistance(release, *pitch, CourtLayout::FacingYaw(p), 11.f), 0.02f) << p.x << "," << p.y;
    }
    // From 20 m back no pitch reaches the ring at speed 11, so the result is empty.
    EXPECT_FALSE(
        CourtLayout::LaunchPitch(CourtLayout::ReleasePoint({0.f, -20.f}), CourtLayout::RingCentre(), 11.f));
}

// Wherever content may stand a shooter, the round's camera stands inside the room every court
// keeps clear (it would look at the play through the stands or the fence otherwise); where the
// usual offset fits, it is kept as it is.
TEST(CourtLayout, TheRoundsCameraStandsInsideTheClearRoomForEveryShootPointContentMayHold) {
    const float maxX = LevelContent::kMaxShootX, minZ = LevelContent::kMinShootZ;
    const glm::vec2 corners[] = {{maxX, -3.f}, {-maxX, -3.f}, {maxX, minZ},  {-maxX, minZ},
                                 {0.f, minZ},  {maxX, -7.f},  {-maxX, -7.f}, {3.f, -3.f}};
    for (glm::vec2 p : corners) {
        const glm::vec3 at = CourtLayout::CameraPosition(p);
        EXPECT_LT(std::abs(at.x), CourtLayout::kClearHalfWidth) << p.x << "," << p.y;
        EXPECT_LT(at.z, 0.f) << p.x << "," << p.y;  // in front of the hoop, behind the shooter
        EXPECT_FLOAT_EQ(at.y, CourtLayout::kCameraOffset.y);
    }
    EXPECT_EQ(CourtLayout::CameraOffset({0.f, -7.f}), CourtLayout::kCameraOffset);
    const glm::vec3 pulled = CourtLayout::CameraOffset({maxX, -3.f});
    EXPECT_GT(pulled.z, CourtLayout::kCameraOffset.z);
    EXPECT_LT(pulled.z, 0.f);
}

}  // namespace
