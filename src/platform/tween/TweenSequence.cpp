#include "platform/tween/TweenSequence.h"

#include "platform/tween/ValueTween.h"

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    auto step = std::make_shared<ValueTween>(0.0, 0.0, 0.0);
    step->onComplete = std::move(fn);
    return Append(std::move(step));
}

bool TweenSequence::Step(double& dt) {
    while (_current < _steps.size()) {
        // The step's callbacks may kill this sequence: stop at once if so.
        const bool stepOver = _steps[_current]->Advance(dt);
        if (isKilled()) return false;
        if (!stepOver) return false;
        ++_current;
    }
    return true;
}
