/*
 * Reads and writes the clocks of the current engine, with a constant default state to read from
 * when there is none.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace {
// Without an engine timeScale reads 1 and fixedDeltaTime 1/60, the defaults of TimeState.
const TimeState kNoEngine{};
const TimeState& state() {
    return Engine::HasCurrent() ? Engine::Current().time() : kNoEngine;
}
}  // namespace

float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0.
    if (Engine::HasCurrent()) Engine::Current().time().timeScale = std::max(0.f, scale);
}
float Time::deltaTime() {
    return state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
double Time::time() {
    return state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return state().realtimeSinceStartup;
}
int64_t Time::frameCount() {
    return state().frameCount;
}
