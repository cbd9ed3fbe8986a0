/*
 * Compares Easing::Evaluate with values worked out by hand for the curves of EaseAnim. A table
 * gives five points per curve and doubles as a check of the enumeration's numbering, since each
 * row must sit at the index its enumerator stands for. Those points touch the last arc of the
 * bounce only at its end, so a second test samples the arcs and both sides of their landings. The
 * last test covers input outside the range: progress below 0 or above 1 and numbers that name no
 * curve.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/tween/Easing.h"

namespace {

struct Curve {
    EaseAnim ease;
    std::array<double, 5> at;  // t = 0, .25, .5, .75, 1
};

// Worked out from the closed forms: e.g. InSine(.25) = 1 - cos(pi/8), InBack(.5) = 2.70158/8 -
// 1.70158/4, OutBounce(.25) = 7.5625 / 16, OutElastic(.25) = 1 + 2^-2.5 sin(1.75 * 2pi/3).
constexpr std::array<Curve, kEaseAnimCount> kCurves{{
    {EaseAnim::EaseLinear, {0.0, 0.25, 0.5, 0.75, 1.0}},
    {EaseAnim::EaseInSine, {0.0, 0.0761205, 0.2928932, 0.6173166, 1.0}},
    {EaseAnim::EaseOutSine, {0.0, 0.3826834, 0.7071068, 0.9238795, 1.0}},
    {EaseAnim::EaseInOutSine, {0.0, 0.1464466, 0.5, 0.8535534, 1.0}},
    {EaseAnim::EaseInQuad, {0.0, 0.0625, 0.25, 0.5625, 1.0}},
    {EaseAnim::EaseOutQuad, {0.0, 0.4375, 0.75, 0.9375, 1.0}},
    {EaseAnim::EaseInOutQuad, {0.0, 0.125, 0.5, 0.875, 1.0}},
    {EaseAnim::EaseInCubic, {0.0, 0.015625, 0.125, 0.421875, 1.0}},
    {EaseAnim::EaseOutCubic, {0.0, 0.578125, 0.875, 0.984375, 1.0}},
    {EaseAnim::EaseInOutCubic, {0.0, 0.0625, 0.5, 0.9375, 1.0}},
    {EaseAnim::EaseInQuart, {0.0, 0.00390625, 0.0625, 0.31640625, 1.0}},
    {EaseAnim::EaseOutQuart, {0.0, 0.68359375, 0.9375, 0.99609375, 1.0}},
    {EaseAnim::EaseInOutQuart, {0.0, 0.03125, 0.5, 0.96875, 1.0}},
    {EaseAnim::EaseInQuint, {0.0, 0.0009766, 0.03125, 0.2373047, 1.0}},
    {EaseAnim::EaseOutQuint, {0.0, 0.7626953, 0.96875, 0.9990234, 1.0}},
    {EaseAnim::EaseInOutQuint, {0.0, 0.015625, 0.5, 0.984375, 1.0}},
    {EaseAnim::EaseInExpo, {0.0, 0.0055243, 0.03125, 0.1767767, 1.0}},
    {EaseAnim::EaseOutExpo, {0.0, 0.8232233, 0.96875, 0.9944757, 1.0}},
    {EaseAnim::EaseInOutExpo, {0.0, 0.015625, 0.5, 0.984375, 1.0}},
    {EaseAnim::EaseInCirc, {0.0, 0.0317542, 0.1339746, 0.3385622, 1.0}},
    {EaseAnim::EaseOutCirc, {0.0, 0.6614378, 0.8660254, 0.9682458, 1.0}},
    {EaseAnim::EaseInOutCirc, {0.0, 0.0669873, 0.5, 0.9330127, 1.0}},
    {EaseAnim::EaseInBack, {0.0, -0.0641366, -0.0876975, 0.1825903, 1.0}},
    {EaseAnim::EaseOutBack, {0.0, 0.8174097, 1.0876975, 1.0641366, 1.0}},
    {EaseAnim::EaseInOutBack, {0.0, -0.0996818, 0.5, 1.0996818, 1.0}},
    {EaseAnim::EaseInElastic, {0.0, -0.0055243, -0.015625, 0.0883883, 1.0}},
    {EaseAnim::EaseOutElastic, {0.0, 0.9116117, 1.015625, 1.0055243, 1.0}},
    {EaseAnim::EaseInOutElastic, {0.0, 0.0119694, 0.5, 0.9880306, 1.0}},
    {EaseAnim::EaseInBounce, {0.0, 0.0273438, 0.234375, 0.5273438, 1.0}},
    {EaseAnim::EaseOutBounce, {0.0, 0.4726562, 0.765625, 0.9726562, 1.0}},
    {EaseAnim::EaseInOutBounce, {0.0, 0.1171875, 0.5, 0.8828125, 1.0}},
}};

TEST(Easing, EveryCurveMatchesItsWorkedValuesInTheFixedOrder) {
    constexpr std::array<double, 5> ts{0.0, 0.25, 0.5, 0.75, 1.0};
    // kCurves has kEaseAnimCount slots. If that count grows without a new row, the spare slot is
    // filled with zeros and fails the index check below, so a curve cannot be left out unnoticed.
    for (size_t i = 0; i < kCurves.size(); ++i) {
        const Curve& c = kCurves[i];
        // The enumeration's numbers are the order of the table: 0 linear ... 30 InOutBounce.
        EXPECT_EQ(static_cast<int>(c.ease), static_cast<int>(i)) << Easing::Name(c.ease);
        // The table is rounded to seven decimals, so its own error is at most 5e-8, well under the
        // tolerance of 1e-6.
        for (size_t k = 0; k < ts.size(); ++k)
            EXPECT_NEAR(Easing::Evaluate(c.ease, ts[k]), c.at[k], 1e-6)
                << Easing::Name(c.ease) << " at t=" << ts[k];
    }
}

// The bounce is four arcs, each landing on 1 where the next begins (t = 1/2.75, 2/2.75, 2.5/2.75)
// and the last on 1 at t = 1: a value inside every arc, on each form that uses it (In mirrors the
// curve, InOut runs it at double speed in each half), and the landings approached from both sides.
TEST(Easing, EveryArcOfTheBounceHasItsWorkedValueAndLandsOnTheNext) {
    // Traced for InOutBounce at 0.9: the second half runs OutBounce at 2 * 0.9 - 1 = 0.8, which is
    // 0.94 on the third arc, and (1 + 0.94) / 2 = 0.97.
    struct Sample {
        EaseAnim ease;
        double t, at;
    };
    // On arc k, OutBounce(t) = 7.5625 (t - c/2.75)^2 + h, for (c, h) = (0, 0), (1.5, .75),
    // (2.25, .9375) and (2.625, .984375).
    constexpr Sample kSamples[] = {
        {EaseAnim::EaseOutBounce, 0.2, 0.3025},        {EaseAnim::EaseOutBounce, 0.5, 0.765625},
        {EaseAnim::EaseOutBounce, 0.8, 0.94},          {EaseAnim::EaseOutBounce, 0.95, 0.98453125},
        {EaseAnim::EaseInBounce, 0.8, 1.0 - 0.3025},   {EaseAnim::EaseInBounce, 0.5, 1.0 - 0.765625},
        {EaseAnim::EaseInBounce, 0.2, 1.0 - 0.94},     {EaseAnim::EaseInBounce, 0.05, 1.0 - 0.98453125},
        {EaseAnim::EaseInOutBounce, 0.025, 0.0077344}, {EaseAnim::EaseInOutBounce, 0.9, 0.97},
        {EaseAnim::EaseInOutBounce, 0.975, 0.9922656}, {EaseAnim::EaseInOutBounce, 0.6, 0.65125},
    };
    for (const Sample& s : kSamples)
        EXPECT_NEAR(Easing::Evaluate(s.ease, s.t), s.at, 1e-6) << Easing::Name(s.ease) << " at t=" << s.t;
    // The curve is steepest just before the first landing, with slope 2 * 7.5625 / 2.75 = 5.5, so
    // a step of 1e-9 moves the value by about 5.5e-9 and stays inside the tolerance.
    constexpr double kEdge = 1e-9;
    for (const double landing : {1.0 / 2.75, 2.0 / 2.75, 2.5 / 2.75, 1.0}) {
        EXPECT_NEAR(Easing::Evaluate(EaseAnim::EaseOutBounce, landing - kEdge), 1.0, 1e-6)
            << "before " << landing;
        // At t = 1 no arc follows, and progress beyond it is clamped.
        if (landing < 1.0) {
            EXPECT_NEAR(Easing::Evaluate(EaseAnim::EaseOutBounce, landing + kEdge), 1.0, 1e-6)
                << "after " << landing;
        }
    }
}

TEST(Easing, ProgressOutsideTheTweenIsClampedAndUnknownCurvesAreLinear) {
    // Without the clamp the closed form of OutBack would give about -4.29 at -0.5.
    EXPECT_DOUBLE_EQ(Easing::Evaluate(EaseAnim::EaseOutBack, -0.5), 0.0);
    EXPECT_DOUBLE_EQ(Easing::Evaluate(EaseAnim::EaseInElastic, 1.5), 1.0);
    // 31 is one past the last enumerator, InOutBounce at 30; it falls back to linear, so 0.3 comes
    // out as 0.3.
    EXPECT_DOUBLE_EQ(Easing::Evaluate(static_cast<EaseAnim>(31), 0.3), 0.3);
    EXPECT_EQ(Easing::Name(static_cast<EaseAnim>(-1)), "?");
}

}  // namespace
