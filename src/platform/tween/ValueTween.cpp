/*
 * Spends the frame's time on the delay first and then on the movement, leaving in dt what a
 * finished tween did not need.
 */
#include "platform/tween/ValueTween.h"

#include <algorithm>

#include "platform/tween/Easing.h"

bool ValueTween::Step(double& dt) {
    if (_waited < delay) {
        const double wait = std::min(dt, delay - _waited);
        _waited += wait;
        dt -= wait;
        if (_waited < delay) return false;
    }
    // Returns before the divisions by duration below.
    if (duration <= 0.0) {
        _value = to;
        if (onUpdate) onUpdate(_value);
        return !pingPong;
    }
    if (pingPong) {
        // Endless: every bit of the frame is used, however many legs it spans.
        _elapsed += dt;
        dt = 0.0;
        // With duration 1, an elapsed time of 2.5 turns twice and leaves 0.5 on a leg in the
        // original direction.
        while (_elapsed >= duration) {
            _elapsed -= duration;
            _back = !_back;
        }
        const double p = Easing::Evaluate(ease, _elapsed / duration);
        _value = _back ? to + (from - to) * p : from + (to - from) * p;
        if (onUpdate) onUpdate(_value);
        return false;
    }
    const double used = std::min(dt, duration - _elapsed);
    _elapsed += used;
    dt -= used;
    const bool done = _elapsed >= duration;
    _value = done ? to : from + (to - from) * Easing::Evaluate(ease, _elapsed / duration);
    if (onUpdate) onUpdate(_value);
    return done;
}
