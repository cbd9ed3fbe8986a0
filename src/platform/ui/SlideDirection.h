#pragma once

#include "platform/ui/UiRect.h"

// The way a slider or scrollbar grows from its lowest to its highest value on screen.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

namespace slide_direction {
// Where p lies along the rect in this direction: 0 at the low end, 1 at the high end (unclamped).
[[nodiscard]] inline float Fraction(SlideDirection d, const UiRect& r, glm::vec2 p) {
    switch (d) {
        case SlideDirection::LeftToRight:
            return r.width > 0 ? (p.x - r.x) / r.width : 0.f;
        case SlideDirection::RightToLeft:
            return r.width > 0 ? (r.xMax() - p.x) / r.width : 0.f;
        case SlideDirection::BottomToTop:
            return r.height > 0 ? (r.yMax() - p.y) / r.height : 0.f;
        case SlideDirection::TopToBottom:
            return r.height > 0 ? (p.y - r.y) / r.height : 0.f;
    }
    return 0.f;
}
// A movement on screen as a fraction of the rect's length in this direction.
[[nodiscard]] inline float DeltaFraction(SlideDirection d, const UiRect& r, glm::vec2 delta) {
    switch (d) {
        case SlideDirection::LeftToRight:
            return r.width > 0 ? delta.x / r.width : 0.f;
        case SlideDirection::RightToLeft:
            return r.width > 0 ? -delta.x / r.width : 0.f;
        case SlideDirection::BottomToTop:
            return r.height > 0 ? -delta.y / r.height : 0.f;
        case SlideDirection::TopToBottom:
            return r.height > 0 ? delta.y / r.height : 0.f;
    }
    return 0.f;
}
[[nodiscard]] inline bool IsHorizontal(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft;
}
// Whether the value grows against the layout's axes (leftwards, or upwards in the y-down layout).
[[nodiscard]] inline bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::BottomToTop;
}
}  // namespace slide_direction
