/*
 * Turns the ball each frame by an angle scaled to frame time.
 */
#include "gameplay/BallSpin.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void BallSpin::Update() {
    if (ball) ball->transform().Rotate({0.f, spinSpeed * Time::deltaTime(), 0.f});
}
