#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// A hint arrow that blinks to draw the eye (to the spin button): Blink(count, delay) hides it,
// waits `delay` seconds, then shows and hides it `count` times and leaves it shown. CancelBlink
// stops a blink and hides the arrow until the next Blink.
// Time: game time. Wiring: `arrow` is required (the object that blinks; not the arrow's own
// object, so the blinking keeps running while the arrow is hidden).
class HintArrow : public Behaviour {
public:
    Ref<SceneObject> arrow;
    float blinkPeriod = 0.4f;  // one show and one hide

    void Blink(int count, float delay);
    void CancelBlink();
    [[nodiscard]] bool isBlinking() const { return _running; }
    // Blinks shown so far in the current Blink.
    [[nodiscard]] int blinksShown() const { return _shown; }

    void Update() override;

private:
    bool _running = false;
    int _count = 0;
    int _shown = 0;
    float _clock = 0.f;  // negative while the delay runs
};
