/*
 * Checks when coroutines started on a behaviour resume, and what ends them early. The fixture
 * loads one Waiter per test; its routines append to `marks` after each wait, so the tests read
 * progress from the size and values of that list. World frames drive everything, at 60 to the
 * second, and the time scale decides whether waits in game time advance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

namespace {

class Waiter : public Behaviour {
public:
    // Not every entry is a time: Forever stores frame counts and Outer ends with -1.
    std::vector<double> marks;  // realtime at each step of the routines
    int delayed = 0;

    Routine GameWait(double s) {
        co_await WaitForSeconds(s);
        marks.push_back(Time::realtimeSinceStartup());
    }
    Routine RealWait(double s) {
        co_await WaitForSecondsRealtime(s);
        marks.push_back(Time::realtimeSinceStartup());
    }
    Routine Outer() {
        co_await GameWait(0.5);
        co_await RealWait(0.5);
        marks.push_back(-1);
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            marks.push_back(Time::frameCount());
        }
    }
    void Delayed() { ++delayed; }
};

struct RoutineFixture : ::testing::Test {
    TestWorld world;
    Waiter* w = nullptr;
    void SetUp() override {
        world.Load([&](Scene& s) { w = &s.CreateObject("W").AddComponent<Waiter>(); });
    }
};

TEST_F(RoutineFixture, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeWaitRunsOn) {
    w->StartRoutine(w->GameWait(1.0));
    w->StartRoutine(w->RealWait(1.0));
    Time::SetTimeScale(0.f);
    world.Step(2.0);
    ASSERT_EQ(w->marks.size(), 1u) << "only the real-time wait is over";
    // The tolerance is one and a half frames, since a wait can only end on a frame boundary.
    EXPECT_NEAR(w->marks[0], 1.0, 1.5 / 60);
    Time::SetTimeScale(1.f);
    world.Step(1.0);
    ASSERT_EQ(w->marks.size(), 2u);
    // Two real seconds passed with game time frozen, then one with it running, so the one-second
    // game wait ends at 2 + 1 = 3 in real time.
    EXPECT_NEAR(w->marks[1], 3.0, 1.5 / 60);
}

TEST_F(RoutineFixture, WaitEndsOnTheFrameItsTimeIsReachedNeverTheFrameItBegan) {
    w->StartRoutine(w->GameWait(0.0));
    EXPECT_TRUE(w->marks.empty());
    world.Frame();
    EXPECT_EQ(w->marks.size(), 1u);

    w->marks.clear();
    w->StartRoutine(w->GameWait(1.0));
    // One second is 60 frames, so the wait must still be pending after 59 and be over on the next.
    world.Frames(59);
    EXPECT_TRUE(w->marks.empty());
    world.Frame();
    EXPECT_EQ(w->marks.size(), 1u);
}

TEST_F(RoutineFixture, NestedRoutineRunsToItsEndInsideTheOuterOne) {
    w->StartRoutine(w->Outer());
    // The two waits follow each other and take 0.5 + 0.5 = 1.0 s; the extra 0.1 s leaves room for
    // frame rounding. The marks are one from each inner routine and then Outer's own -1.
    world.Step(1.1);
    ASSERT_EQ(w->marks.size(), 3u);
    EXPECT_EQ(w->marks.back(), -1);
}

TEST_F(RoutineFixture, StopRoutineAndDeactivationEndRoutines) {
    RoutineId id = w->StartRoutine(w->Forever());
    world.Frames(3);
    EXPECT_EQ(w->marks.size(), 3u);
    EXPECT_TRUE(w->IsRunning(id));
    w->StopRoutine(id);
    world.Frames(3);
    EXPECT_EQ(w->marks.size(), 3u);
    EXPECT_FALSE(w->IsRunning(id));

    w->StartRoutine(w->Forever());
    w->gameObject().SetActive(false);
    // Reactivating does not resume the routine, so the count stays at the 3 marks made before
    // StopRoutine.
    w->gameObject().SetActive(true);
    world.Frames(3);
    EXPECT_EQ(w->marks.size(), 3u);
}

TEST_F(RoutineFixture, RoutinesDieWithTheirBehaviour) {
    w->StartRoutine(w->Forever());
    Destroy(w->gameObject());
    world.Frames(2);  // would crash (use after free) if the routine outlived its behaviour
    EXPECT_EQ(world.scene().Find("W"), nullptr);
}

TEST_F(RoutineFixture, InvokeUsesGameTime) {
    w->Invoke(&Waiter::Delayed, 0.5);
    Time::SetTimeScale(0.f);
    world.Step(1.0);
    EXPECT_EQ(w->delayed, 0);
    Time::SetTimeScale(1.f);
    world.Step(0.5);
    EXPECT_EQ(w->delayed, 1);
    w->Invoke(&Waiter::Delayed, 0.5);
    // Cancelled while still pending, so the count stays at 1 even after twice the delay.
    w->CancelInvoke();
    world.Step(1.0);
    EXPECT_EQ(w->delayed, 1);
}

}  // namespace
