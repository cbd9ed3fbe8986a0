#include "platform/ui/UiRect.h"

#include <algorithm>

UiRect UiFrame::screenRect() const {
    // A negative scale mirrors the rect; the corners are sorted again so width and height stay positive.
    const glm::vec2 a = ToScreen(layout.min());
    const glm::vec2 b = ToScreen(layout.min() + layout.size());
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}
