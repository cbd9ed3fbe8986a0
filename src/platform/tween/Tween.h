#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Object.h"

// Something the Tweener moves on once a frame until it completes or is killed: a ValueTween or
// a TweenSequence. Tweens are held by shared_ptr; the caller keeps one as a handle to Kill it.
// Time: game time (stands still at time scale 0), or real time when useRealTime is set.
// Target: a tween given a target object is killed with it: once the object is destroyed it
// neither updates nor completes again. A tween without a target lives until it completes.
// Order: onComplete runs once, in the frame the tween reaches its end; a killed tween never
// runs it.
class Tween {
public:
    virtual ~Tween() = default;

    bool useRealTime = false;
    std::function<void()> onComplete;

    void SetTarget(const Object& target) { _target = target.life(); }
    // Stops the tween where it is; no further update, no completion.
    void Kill() { _killed = true; }

    [[nodiscard]] bool IsTargetedAt(const Object& object) const { return _target == object.life(); }
    [[nodiscard]] bool isKilled() const { return _killed; }
    [[nodiscard]] bool isComplete() const { return _complete; }
    // Neither complete nor killed, and its target (if it has one) still lives.
    [[nodiscard]] bool isActive() const { return !_complete && !_killed && !TargetGone(); }

    // Moves the tween on by up to `dt` seconds and takes the time it used off `dt`, so a sequence
    // starts its next step with what is left over. Returns true once the tween is over (complete,
    // killed or its target gone).
    bool Advance(double& dt);

protected:
    // Moves on by up to dt, taking the time used off dt; true when the end is reached.
    virtual bool Step(double& dt) = 0;

private:
    [[nodiscard]] bool TargetGone() const { return _target && !_target->target; }

    std::shared_ptr<ObjectLife> _target;
    bool _killed = false;
    bool _complete = false;
};
