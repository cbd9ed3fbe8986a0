#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Lets the player cut a cut-scene short. Once the cut-scene has been shown for `lockedSeconds`,
// its hint comes up and the player's next tap on the picture (a press that no control or panel
// catches, or a throw key) ends it. Whoever plays the cut-scene waits for it with Wait(): left
// alone, that wait ends exactly when a real-time wait of the same length would. Once the wait is
// over (a cut-scene may stay on behind a panel) the hint goes and taps do nothing.
// Time: real time, like the cut-scenes; a paused game (time scale 0) takes no tap.
// Wiring: the scene builder places it on the cut-scene's object; `hint` may be empty.
// Order: the hint is shown or hidden in Update (and hidden when the wait ends); the tap is read
// in Update; the wait, a routine, ends in the routine phase of that same
// frame, after every Update. So the shooter rig that the opening's end shows cannot throw with
// the press that ended it: its launcher sees that press no more on the next frame.
class CutSceneSkip : public Behaviour {
public:
    // The opening can be skipped after its first second, so its level and target are seen.
    static constexpr double kOpeningLockSeconds = 1.0;

    double lockedSeconds = 0.0;
    Ref<SceneObject> hint;  // "Tap to skip"; may be empty

    // Whether this frame's press is a tap on the picture: a pointer press that no UI caught, or
    // a press from a key or a controller button, while the game runs.
    [[nodiscard]] static bool Tapped();
    // Waits `seconds` of real time, or until the player skips the CutSceneSkip on `cut`; with
    // no CutSceneSkip there (or no `cut`), the plain wait. Starting it counts the cut-scene's
    // time again from now; its end closes the skip. `cut` is read when the wait starts only;
    // a plain pointer, since the caller's co_await expression must hold no temporary that
    // owns anything (GCC 12 destroys those twice).
    [[nodiscard]] static Routine Wait(SceneObject* cut, double seconds);

    [[nodiscard]] bool skipped() const { return _skipped; }
    // Counts the cut-scene's time from now, not skipped.
    void Restart();
    // The cut-scene's wait is over: no hint, no skip, until the next Restart.
    void Close();

    void OnEnable() override;
    void Update() override;

private:
    [[nodiscard]] bool Open() const;

    double _shownAt = 0.0;
    bool _skipped = false;
    bool _closed = false;
};
