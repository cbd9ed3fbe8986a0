#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Animator;
class AudioSource;
class SceneObject;

// The pointer at a fortune wheel's rim. It ticks (plays `tick` once) each time a sector edge
// of the turning `reel` passes it, whichever way the reel turns; AddFlapClip gives the pointer's
// animator the flap a peg gives it, so an animator whose speed follows the reel's turn per frame
// flaps once per sector.
// Time: follows the reel's angle, read once a frame in Update (no clock of its own).
// Wiring: `reel` is required; `tick` may be empty (silent).
class WheelPointer : public Behaviour {
public:
    Ref<SceneObject> reel;
    Ref<AudioSource> tick;
    float sectorAngleDeg = 45.f;

    // Adds the flap pose of `pointer` to `animator`: kicked to `amplitudeDeg` about z as a peg
    // passes and falling back, one flap every `period` seconds of animator time. With period =
    // sectorAngleDeg / 60 and the animator's speed set to the degrees the reel turns per 1/60 s
    // frame, that is one flap per sector passing.
    static void AddFlapClip(Animator& animator, Ref<SceneObject> pointer, float amplitudeDeg, float period);

    // Sector edges passed since start.
    [[nodiscard]] int tickCount() const { return _ticks; }

    void Start() override;
    void Update() override;

private:
    [[nodiscard]] float ReelAngle() const;

    float _lastAngle = 0.f;
    double _travel = 0.0;  // degrees turned since start, signed
    int _ticks = 0;
};
