#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

// Steps played one after the other: each step starts when the previous one completes, in the
// same frame, with the time that frame has left. The sequence completes after its last step.
// A killed sequence leaves its running step where it is; a step whose target is gone ends it early and
// the sequence moves on. The steps' own useRealTime is ignored: the sequence's clock drives them.
class TweenSequence : public Tween {
public:
    TweenSequence& Append(std::shared_ptr<Tween> step) {
        _steps.push_back(std::move(step));
        return *this;
    }
    // A step that runs fn and completes at once.
    TweenSequence& AppendCallback(std::function<void()> fn);
    [[nodiscard]] size_t stepCount() const { return _steps.size(); }
    // Index of the running step (stepCount() once all are done).
    [[nodiscard]] size_t currentStep() const { return _current; }

protected:
    bool Step(double& dt) override;

private:
    std::vector<std::shared_ptr<Tween>> _steps;
    size_t _current = 0;
};
