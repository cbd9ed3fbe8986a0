/*
 * Checks that an animator advances by its speed on the chosen clock, hands that time to its clips,
 * and changes state as its bool parameters change. The fixture's clip draws nothing and only notes
 * the times it is posed at, so tests can compare the animator's own time with what a clip
 * received. The time scale is set through a static call, so the test that changes it puts it back
 * to 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

namespace {

// A character whose animator records, through an always-playing clip, the times it was posed at.
class Character : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load([this](Scene& s) {
            animator = &s.CreateObject("Player").AddComponent<Animator>();
            animator->AddClip(
                std::make_unique<ProceduralClip>([this](Animator&, float t) { posed.push_back(t); }));
        });
        // Drops poses made while the scene was loading, so the list holds only what the test
        // itself causes.
        posed.clear();
    }
    // -1 stands for no pose yet; the backwards case goes no lower than -0.5, so the two cannot be
    // confused.
    [[nodiscard]] float lastPose() const { return posed.empty() ? -1.f : posed.back(); }

    TestWorld world;
    Animator* animator = nullptr;
    std::vector<float> posed;
};

TEST_F(Character, BoolParametersDefaultToFalseAndKeepTheirValue) {
    EXPECT_FALSE(animator->GetBool("jump"));
    EXPECT_FALSE(animator->HasParameter("jump"));
    animator->SetBool("jump", true);
    animator->SetBool("shoot", true);
    animator->SetBool("shoot", false);
    EXPECT_TRUE(animator->GetBool("jump"));
    EXPECT_FALSE(animator->GetBool("shoot"));
    EXPECT_TRUE(animator->HasParameter("shoot"));
    // Disabled or hidden, it still takes parameters, and keeps them when it comes back.
    animator->gameObject().SetActive(false);
    animator->SetBool("shoot", true);
    animator->gameObject().SetActive(true);
    EXPECT_TRUE(animator->GetBool("jump"));
    EXPECT_TRUE(animator->GetBool("shoot"));
}

TEST_F(Character, PlaysAtItsSpeedOnGameTimeOnlyWhileEnabledAndActive) {
    const struct {
        const char* name;
        float speed;
        float timeScale;
        AnimatorUpdateMode mode;
        float afterOneSecond;
    } cases[] = {
        {"normal", 1, 1, AnimatorUpdateMode::Normal, 1},
        {"double speed", 2, 1, AnimatorUpdateMode::Normal, 2},
        {"stopped by speed 0", 0, 1, AnimatorUpdateMode::Normal, 0},
        {"backwards", -0.5f, 1, AnimatorUpdateMode::Normal, -0.5f},
        {"game paused", 1, 0, AnimatorUpdateMode::Normal, 0},
        {"slow motion", 1, 0.25f, AnimatorUpdateMode::Normal, 0.25f},
        {"real time while paused", 1, 0, AnimatorUpdateMode::UnscaledTime, 1},
    };
    for (const auto& c : cases) {
        // Takes playback back to zero so that the cases do not add up. Sixty frames are then one
        // second: speed 2 gives 2, a time scale of 0.25 gives 0.25, and unscaled time ignores the
        // scale of 0.
        animator->Rebind();
        animator->speed = c.speed;
        animator->updateMode = c.mode;
        Time::SetTimeScale(c.timeScale);
        world.Frames(60);
        EXPECT_NEAR(animator->playbackTime(), c.afterOneSecond, 1e-4) << c.name;
        EXPECT_NEAR(lastPose(), c.afterOneSecond, 1e-4) << c.name;
    }
    Time::SetTimeScale(1);
    animator->speed = 1;
    animator->updateMode = AnimatorUpdateMode::Normal;
    animator->Rebind();
    animator->SetEnabled(false);
    world.Frames(30);
    EXPECT_FLOAT_EQ(animator->playbackTime(), 0) << "disabled";
}

TEST_F(Character, RestartsAndPosesTimeZeroWhenEnabledAgain) {
    // Half a second of playback first, so that the zero seen later must come from a restart.
    world.Frames(30);
    ASSERT_GT(lastPose(), 0.4f);
    animator->SetEnabled(false);
    world.Frames(10);
    animator->SetEnabled(true);
    EXPECT_FLOAT_EQ(lastPose(), 0) << "posed at once, before the next frame";
    world.Frames(6);
    EXPECT_NEAR(animator->playbackTime(), 0.1f, 1e-4);

    // Hiding the object would restart playback just as disabling the component did; with this flag
    // the 0.1 s from the six frames survives.
    animator->keepStateOnDisable = true;
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_NEAR(animator->playbackTime(), 0.1f, 1e-4);
}

TEST_F(Character, TransitionsFollowTheParametersAndStateClipsAndEventsRunInTheirState) {
    animator->defaultState = "Idle";
    animator->Rebind();
    animator->AddTransition("Idle", "Shoot", "shoot");
    // An empty source name lets the transition start from any state, and the last argument is the
    // value the parameter must have: shoot turning false leads back to Idle.
    animator->AddTransition("", "Idle", "shoot", false);
    std::vector<float> shootPoses;
    // Bound to the Shoot state, unlike the fixture's clip, which names no state and always plays.
    animator->AddClip(std::make_unique<ProceduralClip>([&](Animator&, float t) { shootPoses.push_back(t); }),
                      "Shoot");
    int released = 0;
    animator->AddEvent("Shoot", 0.5f).AddListener([&] { ++released; });

    world.Frames(10);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(shootPoses.empty());

    animator->SetBool("shoot", true);
    world.Frame();
    EXPECT_EQ(animator->currentState(), "Shoot");
    EXPECT_NEAR(animator->stateTime(), 1.f / 60, 1e-5) << "the state's time starts when it is entered";
    // With the entering frame this makes 29 frames, 0.483 s, just short of the event at 0.5 s; two
    // more reach 0.517 s.
    world.Frames(28);
    EXPECT_EQ(released, 0);
    world.Frames(2);
    EXPECT_EQ(released, 1);
    world.Frames(60);
    EXPECT_EQ(released, 1) << "once per entry";

    animator->SetBool("shoot", false);
    world.Frame();
    EXPECT_EQ(animator->currentState(), "Idle");
    const size_t posesInShoot = shootPoses.size();
    animator->SetBool("shoot", true);
    world.Frames(40);
    EXPECT_EQ(released, 2) << "entering the state again re-arms its event";
    EXPECT_GT(shootPoses.size(), posesInShoot);
}

}  // namespace
