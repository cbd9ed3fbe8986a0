/*
 * Steps a particle system through bursts, a steady stream, stopping and pausing, and checks its
 * counts, positions and seeded randomness. Particles end with their lifetime but the run ends with
 * its duration, so isPlaying and particleCount can disagree and the tests read both.
 */
#include <gtest/gtest.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

namespace {

// The star burst under the hoop: 12 particles at once, living half a second, in a 1 s run.
class StarBurst : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load([this](Scene& s) {
            SceneObject& o = s.CreateObject("psStar");
            o.transform().localPosition = {0, 3, 1};
            ps = &o.AddComponent<ParticleSystem>();
            ps->burstCount = 12;
            ps->startLifetime = 0.5f;
            ps->duration = 1;
        });
    }
    TestWorld world;
    ParticleSystem* ps = nullptr;
};

TEST_F(StarBurst, PlayBurstsFromTheObjectAndTheRunEndsWithItsDurationAndParticles) {
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_EQ(ps->particles()[0].position, glm::vec3(0, 3, 1));
    world.Frames(6);
    // Six frames are 0.1 s, so whatever its direction each particle is startSpeed * 0.1 away from
    // the object.
    for (const auto& p : ps->particles())
        EXPECT_NEAR(glm::length(p.position - glm::vec3(0, 3, 1)), ps->startSpeed * 0.1f, 1e-3);
    // 0.55 s in total is past the lifetime of 0.5 but within the duration of 1; the next step ends
    // at 1.05 s.
    world.Step(0.45);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying()) << "the run lasts its duration";
    world.Step(0.5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->playCount(), 1);
}

TEST_F(StarBurst, RateStreamsStopEndsItAndPauseFreezesIt) {
    ps->burstCount = 0;
    ps->rateOverTime = 30;
    ps->loop = true;
    ps->Play();
    world.Step(1);
    // 30 per second times 0.5 s of life gives 15, give or take one at a frame boundary.
    EXPECT_NEAR(ps->particleCount(), 15, 1) << "half a second of particles alive at 30 per second";
    Time::SetTimeScale(0);
    const int frozen = ps->particleCount();
    world.Step(2);
    EXPECT_EQ(ps->particleCount(), frozen);
    EXPECT_TRUE(ps->isPlaying());
    Time::SetTimeScale(1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    world.Step(0.6);
    EXPECT_EQ(ps->particleCount(), 0) << "after Stop the live ones die out and no new ones come";
    ps->Play();
    // Passing true removes the live particles at once, where the plain Stop above let them die
    // out.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(ps->playCount(), 2);
}

TEST_F(StarBurst, SameSeedSameParticles) {
    ps->Play();
    const glm::vec3 first = ps->particles()[3].velocity;
    ps->Stop(true);
    ps->Play();
    const glm::vec3 second = ps->particles()[3].velocity;
    EXPECT_NE(first, second) << "each play draws new directions";

    TestWorld other;
    ParticleSystem* twin = nullptr;
    other.Load([&](Scene& s) { twin = &s.CreateObject("psStar").AddComponent<ParticleSystem>(); });
    twin->burstCount = 12;
    twin->Play();
    twin->Stop(true);
    // Each play moves the random sequence on, so the twin has to play twice before it can be
    // compared with the second velocity.
    twin->Play();
    EXPECT_EQ(twin->particles()[3].velocity, second);
}

}  // namespace
