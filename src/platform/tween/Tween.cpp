#include "platform/tween/Tween.h"

bool Tween::Advance(double& dt) {
    if (!isActive()) return true;
    if (!Step(dt)) return false;
    _complete = true;
    // Copy first: the callback may drop the last handle to this tween.
    if (auto done = onComplete) done();
    return true;
}
