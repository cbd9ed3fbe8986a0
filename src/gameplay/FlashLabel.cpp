/*
 * Drives a label's scale from a clock that OnEnable resets, then switches its own object off,
 * which readies it for the next showing.
 */
#include "gameplay/FlashLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void FlashLabel::OnEnable() {
    _shown = 0.f;
    transform().localScale = {kPopFrom, kPopFrom, 1.f};
    shown.Invoke();
}

void FlashLabel::Update() {
    _shown += Time::unscaledDeltaTime();
    const float k = std::clamp(_shown / kPopSeconds, 0.f, 1.f);
    // The sine term makes the overshoot: k = 0.75 gives 0.9 + 0.14 = 1.04, and k = 1 settles at 1.
    const float s = kPopFrom + (1.f - kPopFrom) * k + 0.2f * std::sin(k * 3.14159f);
    transform().localScale = {s, s, 1.f};
    if (_shown >= seconds) {
        transform().localScale = {1.f, 1.f, 1.f};
        gameObject().SetActive(false);
    }
}
