#pragma once

#include <glm/glm.hpp>

// Fits the 540x960 portrait layout into a window of any size: the largest centred rect of the
// layout's aspect, with bars on the two other sides. Maps window pixels to reference pixels
// (origin top-left, y down) so a click lands where the layout shows it.
struct Letterbox {
    // In drawable pixels, origin top-left.
    float x = 0.f, y = 0.f, width = 540.f, height = 960.f;

    [[nodiscard]] static Letterbox Fit(int drawableWidth, int drawableHeight);

    // Reference pixels per drawable pixel, and back.
    [[nodiscard]] float scale() const { return width / kReferenceWidth; }
    [[nodiscard]] glm::vec2 ToReference(glm::vec2 drawablePoint) const;
    [[nodiscard]] glm::vec2 ToDrawable(glm::vec2 referencePoint) const;

    static constexpr float kReferenceWidth = 540.f;
    static constexpr float kReferenceHeight = 960.f;
};
