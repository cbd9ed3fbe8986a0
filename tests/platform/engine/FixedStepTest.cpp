/*
 * Counts the fixed steps an engine service receives over a number of frames at different time
 * scales.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Time.h"
#include "support/TestWorld.h"

namespace {

class StepCounter : public EngineService {
public:
    int steps = 0;
    void FixedStep(float) override { ++steps; }
};

TEST(FixedStep, FollowsGameTimeOneStepPerFrameOfTheStepLength) {
    struct Case {
        float timeScale;
        int frames;
        int steps;
    };
    // Frames of 1/60 s against a 1/60 s float step: every frame steps, however long the run.
    const Case cases[] = {{1.f, 1, 1}, {1.f, 3600, 3600}, {0.5f, 600, 300}, {2.f, 60, 120}, {0.f, 120, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        // Each case gets its own world, so no leftover part of a step carries over from the case
        // before.
        TestWorld world;
        auto& counter = world.engine().AddService(std::make_unique<StepCounter>());
        world.Load([](Scene&) {});
        Time::SetTimeScale(c.timeScale);
        world.Frames(c.frames);
        // 600 frames at half speed are 5 s of game time, 300 steps; at double speed each frame
        // owes two.
        EXPECT_EQ(counter.steps, c.steps);
    }
}

}  // namespace
