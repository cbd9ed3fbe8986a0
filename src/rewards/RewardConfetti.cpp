/*
 * Moves a fixed set of UI pieces along thrown arcs. Play restarts the timer and shows the pieces,
 * Update advances it and hides them at the end. Both call Place, which works out each position
 * from the elapsed time alone, so the frame rate does not bend the paths.
 */
#include "rewards/RewardConfetti.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

void RewardConfetti::Play(glm::vec2 at) {
    _at = at;
    _time = 0.f;
    _playing = true;
    for (const Ref<SceneObject>& p : pieces)
        if (p) p->SetActive(true);
    // Placed at once, so no piece shows where the last burst left it.
    Place();
}

void RewardConfetti::Update() {
    if (!_playing) return;
    _time += Time::unscaledDeltaTime();
    if (_time >= kSeconds) {
        _playing = false;
        for (const Ref<SceneObject>& p : pieces)
            if (p) p->SetActive(false);
        return;
    }
    Place();
}

void RewardConfetti::Place() {
    const float t = _time;
    // Opaque until 1.2 s, then an even fade: at 1.4 s alpha is 0.5.
    const float fade = std::clamp((kSeconds - t) / 0.4f, 0.f, 1.f);
    for (size_t i = 0; i < pieces.size(); ++i) {
        SceneObject* p = pieces[i].Get();
        if (!p) continue;
        // Spread by the golden angle over the upper half, each piece its own speed.
        const float share = std::fmod(static_cast<float>(i) * 0.618034f, 1.f);
        // Between 18 and 162 degrees: piece 1 has share 0.618 and leaves at about 107. Y grows
        // downward, hence the minus on the sine below.
        const float angle = kPi * (0.1f + 0.8f * share);
        const float speed = 380.f + 260.f * std::fmod(static_cast<float>(i) * 0.377f, 1.f);
        const glm::vec2 v{std::cos(angle) * speed, -std::sin(angle) * speed};
        const glm::vec2 at = _at + v * t + glm::vec2(0.f, 0.5f * kGravity * t * t);
        RectTransform::Of(*p).anchoredPosition = at;
        // A flat piece turning over as it falls: its width swings.
        const float flutter = std::cos(t * (8.f + static_cast<float>(i % 5)) + static_cast<float>(i));
        p->transform().localScale = {0.25f + 0.75f * std::abs(flutter), 1.f, 1.f};
        if (auto* image = p->GetComponent<Image>()) image->color.a = fade;
    }
}
