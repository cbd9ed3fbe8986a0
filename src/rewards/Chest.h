#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class Text;

// The menu's reward chest: it can be opened once per waiting period (`msToWait`), counted from
// the stored opening ("LastChestOpen", the local clock's tick count as decimal text). While the
// period runs the button cannot be pressed and `chestTimer` counts down as "1h 02m 05s " (whole
// seconds, never "60s"); once it is over the label reads "Ready!" and the button can be
// pressed. A watched rewarded ad
// (rewardAds) unlocks it at once, for as long as the scene lives.
// Time: the engine's local clock, read every frame while the button is locked. A stored
// opening that is not an unsigned decimal integer is a tampered value: the chest counts as
// opened when it was found (a full period, with a warning), and that moment is stored. A clock
// set back before the stored opening leaves the whole period to wait (one warning at start):
// the chest is ready only once the clock is a whole period past that opening.
// Wiring: sits on the chest button's object (`chestButton` is taken from it in Start);
// `chestTimer` is set by the scene. Opening pays nothing itself: the scene binds the reward
// to the button's click after ChestClick.
class Chest : public Behaviour {
public:
    Ref<Button> chestButton;

private:
    uint64_t lastChectOpen = 0;

public:
    float msToWait = 5000.f;
    Ref<Text> chestTimer;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override { need("chestTimer", chestTimer); }

    void ChestClick();
    void rewardAds();

    void Start() override;
    void Update() override;

    // Seconds left of the waiting period (negative once it is over).
    [[nodiscard]] float SecondsLeft() const;
    // The countdown text of `seconds` left, in whole seconds rounded up: 3724.2 s is "1h 02m 05s ".
    [[nodiscard]] static std::string Countdown(float seconds);
    [[nodiscard]] uint64_t lastOpen() const { return lastChectOpen; }

private:
    bool IsChestReady();
    void UserReward();
};
