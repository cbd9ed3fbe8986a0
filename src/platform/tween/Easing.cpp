/*
 * Maps tween progress to eased progress with one closed formula per curve, keeping no state
 * between calls. Evaluate settles both ends first, so the formulas work on progress inside the
 * range. Where a curve is split at t = 0.5, both of its formulas give 0.5 there, so the halves
 * join without a jump. The three bounce curves are built from OutBounce, and Name reads a table
 * that runs parallel to EaseAnim.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
// Back's overshoot and its InOut form.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas with the same steepness n, each shifted sideways and up. Neighbours meet at
// height 1: the first ends at t = 1/2.75 with 7.5625 / 2.75^2 = 1, and the second starts there
// with 0.25 + 0.75 = 1. The added constants are the low points of the later arcs, so changing one
// alone breaks the joins.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Indexed by the enum's number, so the order must match EaseAnim. A name left out would shift
// those after it and leave an empty string at the end.
constexpr std::array<std::string_view, kEaseAnimCount> kNames{
    "EaseLinear",     "EaseInSine",    "EaseOutSine",    "EaseInOutSine",    "EaseInQuad",   "EaseOutQuad",
    "EaseInOutQuad",  "EaseInCubic",   "EaseOutCubic",   "EaseInOutCubic",   "EaseInQuart",  "EaseOutQuart",
    "EaseInOutQuart", "EaseInQuint",   "EaseOutQuint",   "EaseInOutQuint",   "EaseInExpo",   "EaseOutExpo",
    "EaseInOutExpo",  "EaseInCirc",    "EaseOutCirc",    "EaseInOutCirc",    "EaseInBack",   "EaseOutBack",
    "EaseInOutBack",  "EaseInElastic", "EaseOutElastic", "EaseInOutElastic", "EaseInBounce", "EaseOutBounce",
    "EaseInOutBounce"};
}  // namespace

double Easing::Evaluate(EaseAnim ease, double t) {
    // Exact ends: rounding would leave OutBack(0) a hair above 0.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    using E = EaseAnim;
    // There is no default label, so a compiler can warn about an enumerator without a case.
    switch (ease) {
        case E::EaseLinear:
            return t;
        case E::EaseInSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case E::EaseOutSine:
            return std::sin(t * kPi / 2.0);
        case E::EaseInOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case E::EaseInQuad:
            return t * t;
        case E::EaseOutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case E::EaseInOutQuad:
            // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25
            // / 2 = 0.875.
            return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2) / 2.0;
        case E::EaseInCubic:
            return t * t * t;
        case E::EaseOutCubic:
            return 1.0 - std::pow(1.0 - t, 3);
        case E::EaseInOutCubic:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3) / 2.0;
        case E::EaseInQuart:
            return std::pow(t, 4);
        case E::EaseOutQuart:
            return 1.0 - std::pow(1.0 - t, 4);
        case E::EaseInOutQuart:
            return t < 0.5 ? 8.0 * std::pow(t, 4) : 1.0 - std::pow(-2.0 * t + 2.0, 4) / 2.0;
        case E::EaseInQuint:
            return std::pow(t, 5);
        case E::EaseOutQuint:
            return 1.0 - std::pow(1.0 - t, 5);
        case E::EaseInOutQuint:
            return t < 0.5 ? 16.0 * std::pow(t, 5) : 1.0 - std::pow(-2.0 * t + 2.0, 5) / 2.0;
        case E::EaseInExpo:
            // The power never reaches 0: just above t = 0 it is about 2^-10, or 0.001, so the
            // curve starts with a tiny step.
            return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case E::EaseOutExpo:
            return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case E::EaseInOutExpo:
            if (t == 0.0 || t == 1.0) return t;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case E::EaseInCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case E::EaseOutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case E::EaseInOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
        case E::EaseInBack:
            // The squared term wins early on and pulls the value below 0: t = 0.5 gives about
            // 0.338 - 0.425 = -0.088.
            return (kBack + 1.0) * t * t * t - kBack * t * t;
        case E::EaseOutBack:
            return 1.0 + (kBack + 1.0) * std::pow(t - 1.0, 3) + kBack * std::pow(t - 1.0, 2);
        case E::EaseInOutBack:
            return t < 0.5
                       ? (std::pow(2.0 * t, 2) * ((kBackInOut + 1.0) * 2.0 * t - kBackInOut)) / 2.0
                       : (std::pow(2.0 * t - 2.0, 2) * ((kBackInOut + 1.0) * (t * 2.0 - 2.0) + kBackInOut) +
                          2.0) /
                             2.0;
        case E::EaseInElastic:
            if (t == 0.0 || t == 1.0) return t;
            // The 10.75 sets the phase so that the sine is -1 as t nears 1, which brings the curve
            // to 1.
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * kPi / 3.0));
        case E::EaseOutElastic:
            if (t == 0.0 || t == 1.0) return t;
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
        case E::EaseInOutElastic: {
            if (t == 0.0 || t == 1.0) return t;
            const double c = 2.0 * kPi / 4.5;
            return t < 0.5
                       ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0
                       : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0 + 1.0;
        }
        case E::EaseInBounce:
            // An In curve is its Out curve turned around in both time and value.
            return 1.0 - OutBounce(1.0 - t);
        case E::EaseOutBounce:
            return OutBounce(t);
        case E::EaseInOutBounce:
            // Each half runs a full bounce at double speed and half height: t = 0.25 uses
            // OutBounce(0.5) = 0.765625 and gives about 0.117.
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    return t;
}

std::string_view Easing::Name(EaseAnim ease) {
    const auto i = static_cast<int>(ease);
    // The range check comes first because an EaseAnim can hold any int32 value, such as one cast
    // from a number.
    return i >= 0 && i < kEaseAnimCount ? kNames[static_cast<size_t>(i)] : std::string_view("?");
}
