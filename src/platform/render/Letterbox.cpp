/*
 * Computes a centred rect of whole pixels and converts points by its offset and size.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight) {
    const float w = static_cast<float>(std::max(1, drawableWidth));
    const float h = static_cast<float>(std::max(1, drawableHeight));
    // The tighter side decides: a 1080x1080 window gives min(2, 1.125), so the box is 608x1080 at
    // x = 236, y = 0.
    const float s = std::min(w / kReferenceWidth, h / kReferenceHeight);
    Letterbox box;
    // Whole pixels, so the picture is not resampled at a fractional offset.
    box.width = std::max(1.f, std::round(kReferenceWidth * s));
    box.height = std::max(1.f, std::round(kReferenceHeight * s));
    box.x = std::floor((w - box.width) * 0.5f);
    box.y = std::floor((h - box.height) * 0.5f);
    return box;
}

glm::vec2 Letterbox::ToReference(glm::vec2 p) const {
    // Each axis uses its own ratio because rounding can make them differ slightly; points on the
    // bars fall outside the reference range.
    return {(p.x - x) * kReferenceWidth / width, (p.y - y) * kReferenceHeight / height};
}

glm::vec2 Letterbox::ToDrawable(glm::vec2 p) const {
    return {x + p.x * width / kReferenceWidth, y + p.y * height / kReferenceHeight};
}
