#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

class SceneObject;

// The spin wheel's cool-down countdown: 24 hours from the stored collection time
// ("SPIN_DAILY_BONUS_LAST_TIME"), written to `timeText` as "H:M:S" without leading zeros. The
// frame that finds a whole day gone while the cool-down runs ("SpinRewardCollected" 1) ends it:
// it clears the flag, hides the countdown and shows the spin button with its hit area enabled,
// so the wheel can be spun at once. The collect button is left to the wheel: it shows only
// after a spin, so the end of a cool-down never offers a win nobody spun.
// Time: the engine's local clock, read every frame. A stored time that is not a moment is a
// tampered value: it is treated as a collection made now (the cool-down starts again from the
// frame it was found, with a warning), and the fresh moment is stored so the next visit agrees.
// A clock set back before the stored collection shows the whole cool-down (23:59:59, one warning)
// and ends it only once the clock is a whole day past that collection.
// Wiring: the three objects are set by the scene; any may be empty.
// A collection stored while the timer runs is picked up in the next frame.
// Order: the first timer of a scene is `instance`, a second one removes itself in Awake;
// Start loads the moment, Update counts.
class Timer : public Behaviour {
public:
    Ref<SceneObject> timeText;
    Ref<SceneObject> CollectButton;
    Ref<SceneObject> SpinButton;
    static inline Ref<Timer> instance;

    void Awake() override;
    void Start() override;
    void Update() override;

    // "H:M:S" of a span with its whole days removed, each a plain decimal integer.
    [[nodiscard]] static std::string Countdown(TimeSpan left);
    [[nodiscard]] TimeSpan elapsed() const { return currentTime; }

private:
    void LoadStartTime();

    DateTime startTime;
    TimeSpan currentTime;
    TimeSpan oneDay{24, 0, 0};
    std::string _loadedText;  // the stored text startTime was read from
    bool _clockBehindWarned = false;
};
