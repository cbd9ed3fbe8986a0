/*
 * Works out banner geometry in the reference layout: one function picks a size for the full width,
 * the other turns a size and an anchor into a rectangle.
 */
#include "platform/adsdk/AdTypes.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Input.h"

AdSize AdSize::AnchoredAdaptivePortraitFullWidth() {
    // Adaptive banners are about 15.6% as high as they are wide, never under 50 or over 90.
    const int width = static_cast<int>(InputState::kReferenceWidth);
    // At the 540 reference width this is 540 * 50 / 320 = 84.375, rounded to 84, which lies inside
    // the clamp.
    const int height = std::clamp(static_cast<int>(std::lround(width * 50.0 / 320.0)), 50, 90);
    return {width, height, true};
}

AdRect AdRect::Anchored(AdSize size, AdPosition position) {
    const float screenW = InputState::kReferenceWidth;
    const float screenH = InputState::kReferenceHeight;
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    const float centreX = (screenW - w) / 2.f;
    switch (position) {
        case AdPosition::Top:
            return {centreX, 0.f, w, h};
        case AdPosition::Bottom:
            return {centreX, screenH - h, w, h};
        case AdPosition::TopLeft:
            return {0.f, 0.f, w, h};
        case AdPosition::TopRight:
            return {screenW - w, 0.f, w, h};
        case AdPosition::BottomLeft:
            return {0.f, screenH - h, w, h};
        case AdPosition::BottomRight:
            return {screenW - w, screenH - h, w, h};
        case AdPosition::Center:
            return {centreX, (screenH - h) / 2.f, w, h};
    }
    // Reached only by a value outside the enumerators; it is placed like Top.
    return {centreX, 0.f, w, h};
}
