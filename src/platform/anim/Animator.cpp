/*
 * Runs a state machine over bool parameters and poses clips from two clocks: one restarts when a
 * state is entered, the other on Rebind. Update scales the frame time by speed and hands it to
 * Advance, which takes at most one transition, moves both clocks, applies the clips and then fires
 * due events.
 */
#include "platform/anim/Animator.h"

#include "platform/engine/Time.h"

void Animator::SetBool(std::string_view name, bool value) {
    if (auto it = _bools.find(name); it != _bools.end())
        it->second = value;
    else
        _bools.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

bool Animator::HasParameter(std::string_view name) const {
    return _bools.find(name) != _bools.end();
}

void Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value) {
    _transitions.push_back({std::move(from), std::move(to), std::move(parameter), value});
}

Event<>& Animator::AddEvent(std::string state, float time) {
    _events.push_back({std::move(state), time, std::make_unique<Event<>>()});
    return *_events.back().event;
}

void Animator::Enter(std::string_view state) {
    _state = std::string(state);
    _stateTime = 0.f;
    // Entering a state re-arms its events, so they fire once per visit.
    for (auto& e : _events)
        if (e.state == _state) e.fired = false;
}

void Animator::Play(std::string_view state) {
    Enter(state);
    ApplyClips();
}

void Animator::Rebind() {
    _playbackTime = 0.f;
    for (auto& e : _events) e.fired = false;
    Enter(defaultState);
}

void Animator::Awake() {
    if (_state.empty()) Enter(defaultState);
}

void Animator::OnEnable() {
    // The first enable rebinds even with keepStateOnDisable set; the flag matters from the second
    // enable on.
    if (!keepStateOnDisable || !_started) Rebind();
    _started = true;
    ApplyClips();
}

void Animator::Update() {
    const float clock =
        updateMode == AnimatorUpdateMode::Normal ? Time::deltaTime() : Time::unscaledDeltaTime();
    Advance(clock * speed);
}

void Animator::Advance(float dt) {
    for (const auto& t : _transitions) {
        // A transition into the current state is skipped, otherwise a condition that stays true
        // would restart it each frame.
        if (t.to == _state || (!t.from.empty() && t.from != _state)) continue;
        if (GetBool(t.parameter) != t.value) continue;
        Enter(t.to);
        break;
    }
    // A state entered just above already receives this frame's dt, so its clips are first posed at
    // dt, not 0.
    _stateTime += dt;
    _playbackTime += dt;
    ApplyClips();
    // Handlers may change the state (and so re-arm events): walk by index.
    for (size_t i = 0; i < _events.size(); ++i) {
        TimedEvent& e = _events[i];
        const bool whole = e.state.empty();
        if (e.fired || (!whole && e.state != _state)) continue;
        if ((whole ? _playbackTime : _stateTime) < e.time) continue;
        // Marked before Invoke, so a handler that re-enters this state can re-arm the event
        // without being overwritten here.
        e.fired = true;
        e.event->Invoke();
    }
}

void Animator::ApplyClips() {
    for (auto& c : _clips) {
        if (c.state.empty())
            c.clip->Apply(*this, _playbackTime);
        else if (c.state == _state)
            c.clip->Apply(*this, _stateTime);
    }
}
