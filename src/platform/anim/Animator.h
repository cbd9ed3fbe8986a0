#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

// Which clock an animator plays on: game time (stands still at time scale 0) or real time.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// An animation controller: bool parameters, a current state with transitions on those
// parameters, and procedural clips that pose objects each frame. It plays while it is enabled
// and its object is active, at `speed` times its clock (a negative speed runs backwards); each
// time it is enabled again it restarts from defaultState at time 0 (unless keepStateOnDisable)
// and poses its clips for time 0 at once. Parameters keep their values across restarts, and
// reading one that was never set gives false. Each frame: the first transition whose condition
// holds changes the state, then time advances, the clips are applied, then due events fire.
class Animator : public Behaviour {
public:
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    std::string defaultState = "Idle";
    bool keepStateOnDisable = false;

    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const;
    [[nodiscard]] const std::map<std::string, bool, std::less<>>& boolParameters() const { return _bools; }

    // Adds a clip that plays in `state` (from the moment the state is entered), or always (with
    // an empty state, from the animator's restart). Returns the clip for tuning.
    template <class T>
    T& AddClip(std::unique_ptr<T> clip, std::string state = {}) {
        T& ref = *clip;
        _clips.push_back({std::move(state), std::move(clip)});
        return ref;
    }
    // From state `from` (empty: any other state) to `to` when bool `parameter` equals `value`.
    void AddTransition(std::string from, std::string to, std::string parameter, bool value = true);
    // An event that fires once each time `state` (empty: the animator's whole run) has played for
    // `time` seconds; bind the handlers with AddListener, as a scene binds a button.
    Event<>& AddEvent(std::string state, float time);

    // Enters a state now, at its time 0.
    void Play(std::string_view state);
    // Back to defaultState at time 0.
    void Rebind();
    [[nodiscard]] const std::string& currentState() const { return _state; }
    // Seconds of animator time since the current state was entered, and since the restart.
    [[nodiscard]] float stateTime() const { return _stateTime; }
    [[nodiscard]] float playbackTime() const { return _playbackTime; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Advances by dt seconds of animator time (already scaled by speed) and applies the clips;
    // Update calls it with the frame's time.
    void Advance(float dt);

private:
    struct StateClip {
        std::string state;
        std::unique_ptr<AnimationClip> clip;
    };
    struct Transition {
        std::string from, to, parameter;
        bool value;
    };
    struct TimedEvent {
        std::string state;
        float time;
        std::unique_ptr<Event<>> event;
        bool fired = false;
    };
    void Enter(std::string_view state);
    void ApplyClips();

    std::map<std::string, bool, std::less<>> _bools;
    std::vector<StateClip> _clips;
    std::vector<Transition> _transitions;
    std::vector<TimedEvent> _events;
    std::string _state;
    float _stateTime = 0.f;
    float _playbackTime = 0.f;
    bool _started = false;
};
