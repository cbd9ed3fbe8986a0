/*
 * Scores the round once when the panel is enabled, then replays the pop from a single clock.
 * OnEnable resets the clock, click count and stars before it looks for the HUD, so nothing carries
 * over from an earlier showing. Update only advances the clock, and Show derives each star's
 * visibility and size from it.
 */
#include "gameplay/WinStars.h"

#include <algorithm>
#include <cmath>

#include "core/SoundsManager.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "gameplay/RoundStars.h"
#include "gameplay/ThrowTally.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

// At t = 0.1 s, a third of the way in, the size is 0.65; past kPopSeconds the clamp holds it at 1.
float WinStars::PopScale(float t) {
    const float k = std::clamp(t / kPopSeconds, 0.f, 1.f);
    // Up to 1.3 at two thirds of the pop, then settling on 1.
    return k < 2.f / 3.f ? 1.3f * k * 1.5f : 1.3f - 0.3f * (k - 2.f / 3.f) * 3.f;
}

void WinStars::OnEnable() {
    _time = 0.f;
    _popped = 0;
    _stars = 0;
    if (const GameUI* ui = GameUI::instance.Get()) {
        const ChanceCounter* counter = ui->PlayedCounter();
        const ThrowTally* t = tally.Get();
        const int perfect = t ? t->perfectCount : 0;
        // Without a tally the round is scored as one throw, none of them perfect.
        const int throws = t ? t->earlyCount + t->perfectCount + t->lateCount : 1;
        _stars = RoundStars::For(perfect, throws, counter ? counter->Chance : 0);
        RoundStars::Record(ui->level(), _stars);
    }
    Show();
}

void WinStars::Update() {
    _time += Time::unscaledDeltaTime();
    Show();
}

void WinStars::Show() {
    for (size_t k = 0; k < earned.size(); ++k) {
        SceneObject* star = earned[k].Get();
        if (!star) continue;
        const float t = _time - (kFirstPop + static_cast<float>(k) * kPopGap);
        const bool shown = static_cast<int>(k) < _stars && t >= 0.f;
        star->SetActive(shown);
        if (!shown) continue;
        const float s = PopScale(t);
        star->transform().localScale = {s, s, 1.f};
        // Show runs every frame, so _popped limits each star to one click.
        if (static_cast<int>(k) >= _popped) {
            _popped = static_cast<int>(k) + 1;
            SoundsManager::Click();
        }
    }
}
