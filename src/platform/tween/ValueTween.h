#pragma once

#include <functional>

#include "platform/tween/EaseAnim.h"
#include "platform/tween/Tween.h"

// A number moved from `from` to `to` over `duration` seconds after `delay` seconds, through an
// easing curve. onUpdate gets the eased value on every frame the tween moves, ending with exactly
// `to`. With pingPong the value goes there and back again, each way taking `duration`, without end
// (onComplete never runs). A duration of 0 or less jumps to `to` in the first frame after the delay.
class ValueTween : public Tween {
public:
    ValueTween(double from, double to, double duration) : from(from), to(to), duration(duration) {}

    double from, to, duration;
    double delay = 0.0;
    EaseAnim ease = EaseAnim::EaseLinear;
    bool pingPong = false;
    std::function<void(double value)> onUpdate;

    // The value the tween has reached (from before it starts).
    [[nodiscard]] double value() const { return _value; }

protected:
    bool Step(double& dt) override;

private:
    double _waited = 0.0;
    double _elapsed = 0.0;  // within the current leg
    bool _back = false;     // on the way back of a ping-pong
    double _value = from;
};
