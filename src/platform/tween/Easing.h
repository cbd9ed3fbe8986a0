#pragma once

#include <string_view>

#include "platform/tween/EaseAnim.h"

// Evaluates an easing curve: the eased progress of a tween at progress t (0 at the start, 1 at
// the end). Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
// t outside 0..1 is clamped first. A value outside the enumeration is taken as linear.
class Easing {
public:
    [[nodiscard]] static double Evaluate(EaseAnim ease, double t);
    // "EaseOutCubic" for EaseAnim::EaseOutCubic; "?" for a value outside the enumeration.
    [[nodiscard]] static std::string_view Name(EaseAnim ease);
};
