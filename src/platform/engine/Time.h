#pragma once

#include <cstdint>

// The clocks of one engine. `time` is game time: it advances by the scaled delta, so it stands
// still while timeScale is 0. `realtimeSinceStartup` advances by the unscaled delta always.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    float fixedDeltaTime = 1.f / 60.f;
    int64_t frameCount = 0;
};

// Static facade over the current engine's TimeState, so game code reads `Time::deltaTime()`.
// Without a current engine the getters return zeros and SetTimeScale does nothing.
class Time {
public:
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);  // clamped at 0
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float fixedDeltaTime();
    [[nodiscard]] static double time();
    [[nodiscard]] static double unscaledTime();
    [[nodiscard]] static double realtimeSinceStartup();
    [[nodiscard]] static int64_t frameCount();
};
