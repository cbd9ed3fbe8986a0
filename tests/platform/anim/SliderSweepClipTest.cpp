/*
 * Checks a triangle-wave clip first as a pure function of time, then through an Animator that
 * moves a Slider frame by frame. The fixture loads a new scene for each test, and the expected
 * values count 60 frames to the second, so the 2 s sweep spans 120 frames. Pausing by time scale
 * keeps the sweep's place, whereas deactivating the object restarts it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/SliderSweepClip.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Slider.h"
#include "support/TestWorld.h"

namespace {

TEST(SliderSweepClip, TriangleWaveAcrossTheRangeAndBack) {
    const SliderSweepClip sweep(2.f, 0.f, 15.f);  // 0 -> 15 in 1 s, back to 0 in the next
    const struct {
        // Times outside one period wrap: -0.5 lands on 1.5, halfway down, and 101 leaves 1 after
        // fifty periods, the peak.
        float time, value;
    } cases[] = {{0, 0}, {0.25f, 3.75f}, {0.5f, 7.5f}, {1, 15},       {1.5f, 7.5f},
                 {2, 0}, {2.25f, 3.75f}, {3, 15},      {-0.5f, 7.5f}, {101.f, 15}};
    for (const auto& c : cases) EXPECT_NEAR(sweep.ValueAt(c.time), c.value, 1e-3) << c.time;
    EXPECT_FLOAT_EQ(SliderSweepClip(0.f, 0.f, 15.f).ValueAt(3.f), 0) << "a zero period holds the start";
    // A quarter of the 4 s period is halfway up: 2 + 0.5 * (6 - 2) = 4.
    EXPECT_NEAR(SliderSweepClip(4.f, 2.f, 6.f).ValueAt(1.f), 4.f, 1e-5);
}

// The timing meter: a 0..15 slider swept by its animator, shown and hidden as balls come and go.
class Meter : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load([this](Scene& s) {
            SceneObject& o = s.CreateObject("Slider");
            slider = &o.AddComponent<Slider>();
            slider->SetRange(0, 15);
            o.AddComponent<Animator>().AddClip(std::make_unique<SliderSweepClip>(2.f, 0.f, 15.f));
        });
    }
    TestWorld world;
    Slider* slider = nullptr;
};

TEST_F(Meter, SweepsWhileActiveCoveringEveryBand) {
    float lowest = 99, highest = -1;
    bool seen[3] = {};  // early 0..5, perfect 5..8, late 8..15
    for (int i = 0; i < 120; ++i) {
        world.Frame();
        const float v = slider->value();
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        seen[v < 5 ? 0 : v < 8 ? 1 : 2] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_NEAR(highest, 15, 0.3);
    EXPECT_NEAR(lowest, 0, 0.3);
    EXPECT_NEAR(slider->value(), 0, 1e-3) << "two seconds: one full sweep up and back";
}

TEST_F(Meter, FreezesWhilePausedAndGoesOnFromThereOnResume) {
    world.Frames(30);
    const float before = slider->value();
    ASSERT_NEAR(before, 7.5f, 1e-3);
    Time::SetTimeScale(0);
    world.Frames(45);
    EXPECT_FLOAT_EQ(slider->value(), before);
    Time::SetTimeScale(1);
    // 30 + 15 frames make 0.75 s of sweep, 15 * 0.75 = 11.25; the 45 paused frames add nothing.
    world.Frames(15);
    EXPECT_NEAR(slider->value(), 11.25f, 1e-3);
}

TEST_F(Meter, HiddenMeterHoldsItsValueAndStartsFromZeroWhenShownAgain) {
    world.Frames(45);
    const float thrownAt = slider->value();
    slider->gameObject().SetActive(false);
    world.Frames(30);
    EXPECT_FLOAT_EQ(slider->value(), thrownAt);
    slider->gameObject().SetActive(true);
    // Read before another frame runs, so reactivation itself has to put the slider back to the
    // start.
    EXPECT_FLOAT_EQ(slider->value(), 0) << "a new ball starts a new sweep";
    world.Frames(12);
    EXPECT_NEAR(slider->value(), 3, 1e-3);
}

}  // namespace
