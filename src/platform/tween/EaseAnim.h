#pragma once

#include <cstdint>

// The standard easing curves (Robert Penner's equations), in their fixed order: linear, then
// In, Out and InOut of Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic and Bounce.
// The numbers are part of saved scenes and content, so they never change.
enum class EaseAnim : int32_t {
    EaseLinear = 0,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
};

inline constexpr int kEaseAnimCount = 31;
