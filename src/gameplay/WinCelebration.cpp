/*
 * Counts a cash label up from the saved balance by the reward while confetti plays. OnEnable fixes
 * the starting amount, and Update works out each later amount from the elapsed time, not from the
 * frame before, so a slow frame skips numbers but the end is exact. Only the text changes here,
 * not the balance.
 */
#include "gameplay/WinCelebration.h"

#include <algorithm>
#include <string>

#include "core/GameConfiguration.h"
#include "core/SoundsManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

void WinCelebration::OnEnable() {
    _from = GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameCashKey);
    _time = 0.f;
    // Marks that nothing is shown yet, so the first Show writes the label without a tick.
    _shown = -1;
    Show(_from);
    for (const Ref<ParticleSystem>& c : confetti)
        if (c) c->Play();
}

void WinCelebration::Show(int amount) {
    if (amount == _shown) return;
    // A coin for every ten that comes in.
    if (_shown >= 0 && amount / 10 != _shown / 10 && SoundsManager::instance)
        SoundsManager::instance->CashTick();
    _shown = amount;
    if (cash) cash->text = std::to_string(amount);
}

void WinCelebration::Update() {
    _time += Time::unscaledDeltaTime();
    const float k = std::clamp((_time - kCountDelay) / kCountSeconds, 0.f, 1.f);
    // Adding 0.5 rounds to the nearest whole: with a reward of 100, 2.05 seconds in, k is 0.5 and
    // the label shows _from + 50.
    Show(_from + static_cast<int>(static_cast<float>(reward) * k + 0.5f));
}
