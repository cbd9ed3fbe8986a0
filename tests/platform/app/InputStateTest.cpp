/*
 * Queues pointer events and checks what each BeginFrame makes of them. A pointerless press carries
 * no position and brings its own release one frame later, so the tests look at how it mixes with
 * the real pointer and button.
 */
#include <gtest/gtest.h>

#include "platform/app/InputState.h"

namespace {

TEST(InputStatePointerlessPress, IsAPressAndAReleaseOverTwoFramesThatLeaveThePointerWhereItWas) {
    InputState input;
    input.QueuePointerMove({100.f, 200.f});
    input.BeginFrame();
    input.QueuePointerlessPress();
    input.BeginFrame();
    // Down and held come together in the first frame; in the next, up is set and held is gone,
    // although no release was queued.
    EXPECT_TRUE(input.pointerDown() && input.pointerHeld());
    EXPECT_FALSE(input.pressHasPosition());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100.f, 200.f));
    EXPECT_EQ(input.pointerDelta(), glm::vec2(0.f));
    input.BeginFrame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld() || input.pointerDown());
    input.BeginFrame();
    EXPECT_FALSE(input.pointerUp());
    // The next real press has its place again.
    input.QueuePointerDown({10.f, 20.f});
    input.BeginFrame();
    EXPECT_TRUE(input.pressHasPosition());
}

TEST(InputStatePointerlessPress, AddsNothingWhileTheButtonIsHeldAndDoesNotEndThatPress) {
    InputState input;
    input.QueuePointerDown({10.f, 20.f});
    input.BeginFrame();
    input.QueuePointerlessPress();
    input.BeginFrame();
    // The second frame matters: had the pointerless press been taken, its own release would end
    // the held press here.
    input.BeginFrame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerDown() || input.pointerUp());
    EXPECT_TRUE(input.pressHasPosition());
    input.QueuePointerUp({10.f, 20.f});
    input.BeginFrame();
    EXPECT_TRUE(input.pointerUp());
}

TEST(InputStatePointerlessPress, AStrayButtonReleaseDoesNotEndIt) {
    InputState input;
    input.QueuePointerlessPress();
    input.QueuePointerUp({300.f, 300.f});  // a button let go that was pressed before the game saw it
    // Both queued events are handled in this frame, yet the stray release must not cut the press
    // short.
    input.BeginFrame();
    EXPECT_TRUE(input.pointerDown());
    input.BeginFrame();
    EXPECT_TRUE(input.pointerUp()) << "its own release ends it, once";
    input.BeginFrame();
    EXPECT_FALSE(input.pointerUp() || input.pointerHeld());
}

}  // namespace
