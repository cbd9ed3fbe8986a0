/*
 * Blinks an object from one running clock: Update derives the blink number and its phase from the
 * elapsed time, so uneven frames do not stretch the blinking.
 */
#include "platform/wheelkit/HintArrow.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void HintArrow::Blink(int count, float delay) {
    _running = true;
    _count = count < 0 ? 0 : count;
    _shown = 0;
    _clock = -std::fmax(delay, 0.f);
    SetActive(arrow, false);
}

void HintArrow::CancelBlink() {
    _running = false;
    SetActive(arrow, false);
}

void HintArrow::Update() {
    if (!_running) return;
    _clock += Time::deltaTime();
    if (_clock < 0.f) return;
    const float half = blinkPeriod / 2.f;
    // With period 0.4 and count 3, clock 0.9 is blink 2 at phase 0.1, so the third showing is on.
    // A period of zero or less finishes at once.
    const int blink = half > 0.f ? static_cast<int>(_clock / blinkPeriod) : _count;
    if (blink >= _count) {
        _shown = _count;
        _running = false;
        SetActive(arrow, true);
        return;
    }
    const bool on = std::fmod(_clock, blinkPeriod) < half;
    if (on) _shown = blink + 1;
    SetActive(arrow, on);
}
