#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Text;

// A balance label that counts a payment in: CountFrom(before) runs the shown number from the
// balance before a payment up to the balance now (the game key "Cash"), easing out, with the
// sound manager's cash tick at every kTicks-th of the way, so the cash comes in rather than
// jumping. While idle it shows the balance as it is. A payment during a count carries the count
// on from the number shown to the new balance; a balance that falls (a purchase) is shown at once.
// Time: real time (menus may be paused); a count takes kSeconds.
// Wiring: `label` may be empty (nothing is written); the ticks go through SoundsManager::instance
// (may be empty). Order: it writes the label in its Update, so a behaviour created after the one
// that refreshes the same label (the menu's CanvasMainMenu) shows the count over that refresh.
class CashCountUp : public Behaviour {
public:
    static constexpr float kSeconds = 1.1f;
    static constexpr int kTicks = 12;

    Ref<Text> label;

    // Counts from `before` (the balance before the payment) up to the balance now; nothing to
    // count when the balance is not above it.
    void CountFrom(int before);
    [[nodiscard]] bool counting() const { return _counting; }
    [[nodiscard]] int shown() const { return _shown; }

    void OnEnable() override;
    void Update() override;

private:
    void Show(int amount);

    bool _counting = false;
    int _from = 0, _to = 0, _shown = 0, _ticked = 0;
    float _time = 0.f;
};
