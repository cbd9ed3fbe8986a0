/*
 * Turns changes of the stored cash balance into a rising number on a label. Update reads the
 * balance afresh each frame: idle, it mirrors it; counting, it checks the target still holds
 * before advancing. Every path writes through Show, whose remembered number is where an
 * interrupted count resumes.
 */
#include "rewards/CashCountUp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/GameConfiguration.h"
#include "core/SavedKeys.h"
#include "core/SoundsManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/Easing.h"
#include "platform/ui/Text.h"

namespace {
int Balance() {
    return GameConfiguration::GetIntegerGameKeyValue(SavedKeys::kCash);
}
}  // namespace

void CashCountUp::CountFrom(int before) {
    const int now = Balance();
    if (now <= before) {
        _counting = false;
        Show(now);
        return;
    }
    _from = before;
    _to = now;
    _time = 0.f;
    _ticked = 0;
    _counting = true;
    Show(before);
}

void CashCountUp::OnEnable() {
    if (!_counting) Show(Balance());
}

void CashCountUp::Update() {
    const int balance = Balance();
    if (!_counting) {
        Show(balance);
        return;
    }
    if (balance != _to) {
        // Paid again during the count: on from what shows; spent: shown at once.
        if (balance > _shown) {
            // Clock and ticks restart too: showing 150 of 200, a balance of 300 starts a
            // full-length count from 150.
            CountFrom(_shown);
        } else {
            _counting = false;
            Show(balance);
        }
        return;
    }
    _time += Time::unscaledDeltaTime();
    const float k = std::clamp(_time / kSeconds, 0.f, 1.f);
    const double eased = Easing::Evaluate(EaseAnim::EaseOutQuad, k);
    const int step = static_cast<int>(std::floor(k * kTicks));
    // Step 12 falls at k = 1 and stays silent; a long frame crossing several steps ticks once.
    if (step > _ticked && k < 1.f) {
        _ticked = step;
        if (SoundsManager* sounds = SoundsManager::instance.Get()) sounds->CashTick();
    }
    // Widened: a count near the top of the int range does not wrap.
    const int64_t value =
        static_cast<int64_t>(_from) +
        static_cast<int64_t>(std::llround(static_cast<double>(_to - int64_t(_from)) * eased));
    // CountFrom guarantees _from < _to, which the clamp needs. Halfway from 100 to 200, eased is
    // 0.75 and 175 shows.
    Show(static_cast<int>(std::clamp<int64_t>(value, _from, _to)));
    if (k >= 1.f) _counting = false;
}

void CashCountUp::Show(int amount) {
    _shown = amount;
    if (Text* text = label.Get()) text->text = std::to_string(amount);
}
