/*
 * Snaps a scrollbar to a card and scales the cards to match. Each frame the card centres are
 * rebuilt from the child count, then the scrollbar is either sampled or eased, and last the scales
 * follow the sample.
 */
#include "menu/SwipeLevelCards.h"

#include "platform/app/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Scrollbar.h"

namespace {
// Both ends are open, so a value exactly midway between two cards selects neither.
bool InRange(float value, float centre, float halfWidth) {
    return value < centre + halfWidth && value > centre - halfWidth;
}
}  // namespace

void SwipeLevelCards::Update() {
    SceneObject& strip = gameObject();
    const int n = strip.childCount();
    pos.assign(static_cast<size_t>(n), 0.f);
    // With one card d is infinite and its position not a number: no range holds any value.
    const float d = 1.f / (static_cast<float>(n) - 1.f);
    // Five cards give d = 0.25 and centres 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < n; ++i) pos[i] = static_cast<float>(i) * d;

    Scrollbar* bar = scrollbar ? scrollbar->GetComponent<Scrollbar>() : nullptr;
    if (Input::GetMouseButton(0)) {
        if (bar) scrollPosition = bar->value();
    } else if (bar) {
        // The range is tested against the sample, not the moving bar, so the target stays fixed:
        // from 0.4 towards 0.5 the bar goes to 0.41, then 0.419.
        for (int i = 0; i < n; ++i)
            if (InRange(scrollPosition, pos[i], d / 2.f))
                bar->SetValue(bar->value() + (pos[i] - bar->value()) * kStep);
    }

    for (int i = 0; i < n; ++i) {
        if (!InRange(scrollPosition, pos[i], d / 2.f)) continue;
        for (int j = 0; j < n; ++j) {
            glm::vec3& s = strip.GetChild(j)->transform().localScale;
            const float target = j == i ? 1.f : kOtherCardScale;
            s = {s.x + (target - s.x) * kStep, s.y + (target - s.y) * kStep, 0.f};
        }
    }
}
