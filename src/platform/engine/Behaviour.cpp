/*
 * Carries a behaviour through its lifecycle and runs its routines and delayed calls. The Engine
 * methods guard each hook with flags in _life, set before the hook runs, so a hook that leads back
 * to the same method does not run twice. Whenever enabled state, routines or delayed calls change
 * what a phase has to do, Relist lets the engine update its phase lists. Routines and delayed
 * calls may alter their own queues while running, so both are moved out before they are called.
 */
#include "platform/engine/Behaviour.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {
uint64_t nextRoutineId = 1;
}

Behaviour::~Behaviour() {
    // Normally taken off every list when destroyed; this covers a behaviour freed without that.
    if (_engineListed && _owner) _owner->scene().engine().EngineForget(*this);
}

void Behaviour::Relist() {
    if (_owner) _owner->scene().engine().EngineRelist(*this);
}

Transform& Behaviour::transform() const {
    return _owner->transform();
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && _owner && _owner->activeInHierarchy() && !_life.destroyed;
}

void Behaviour::SetEnabled(bool value) {
    if (_enabled == value) return;
    // The flag must change before the hooks run, because EngineEnable returns early while _enabled
    // is false.
    _enabled = value;
    Relist();
    if (!_life.awoken || _life.destroyed || !_owner->activeInHierarchy()) return;
    if (value)
        EngineEnable();
    else
        EngineDisable(false);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    // An id is handed out even when the routine is refused or ends at once; IsRunning is then
    // simply false for it.
    RoutineId id{nextRoutineId++};
    if (_life.destroyed || !_owner || !_owner->activeInHierarchy()) {
        // As in most engines, an inactive object cannot start routines.
        Debug::LogWarning("Routine not started: " + gameObject().name + " is inactive");
        return id;
    }
    routine.Begin();
    if (!routine.done()) {
        _routines.push_back({id, std::move(routine)});
        Relist();
    }
    return id;
}

void Behaviour::StopRoutine(RoutineId id) {
    for (auto& r : _routines)
        if (r.id == id) r.stopped = true;
    // During a step the entry is only marked, since erasing would shift the indices
    // EngineStepRoutines is walking; it sweeps marked entries at its end.
    if (!_steppingRoutines) {
        std::erase_if(_routines, [](const RunningRoutine& r) { return r.stopped; });
        Relist();
    }
}

void Behaviour::StopAllRoutines() {
    for (auto& r : _routines) r.stopped = true;
    if (!_steppingRoutines) {
        _routines.clear();
        Relist();
    }
}

bool Behaviour::IsRunning(RoutineId id) const {
    return std::any_of(_routines.begin(), _routines.end(),
                       [&](const RunningRoutine& r) { return r.id == id && !r.stopped; });
}

void Behaviour::InvokeFunction(std::function<void()> fn, double seconds) {
    // The frame number keeps a call out of the frame that queued it, so a delay of 0 runs in the
    // next frame at the earliest.
    _delayed.push_back({Time::time() + seconds, Time::frameCount(), std::move(fn)});
    // Only the first queued call changes whether this belongs on the delayed list.
    if (_delayed.size() == 1) Relist();
}

void Behaviour::CancelInvoke() {
    _delayed.clear();
    Relist();
}

std::vector<std::string> Behaviour::MissingRequired() const {
    RequiredRefs need;
    DeclareRequired(need);
    return need.missing();
}

std::string Behaviour::Describe() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free; if it fails the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string out = status == 0 && demangled ? demangled.get() : mangled;
    if (!_owner) return out;
    std::string path = _owner->name;
    for (const SceneObject* p = _owner->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return out + " on " + path;
}

void Behaviour::EngineAwake() {
    if (_life.awoken || _life.destroyed) return;
    _life.awoken = true;
    for (const std::string& field : MissingRequired())
        Debug::LogWarning("Missing wiring: " + Describe() + ": required reference '" + field + "' is empty");
    Awake();
}

void Behaviour::EngineEnable() {
    if (_life.onEnableCalled || _life.destroyed || !_enabled) return;
    _life.onEnableCalled = true;
    OnEnable();
}

void Behaviour::EngineDisable(bool leavingHierarchy) {
    // This comes before the early return, so routines stop even where OnDisable is not due.
    if (leavingHierarchy) StopAllRoutines();
    if (!_life.onEnableCalled) return;
    _life.onEnableCalled = false;
    OnDisable();
}

void Behaviour::EngineStart() {
    if (_life.started || _life.destroyed) return;
    _life.started = true;
    // Leaves the start list before the hook runs; the started flag also lets Update reach this
    // behaviour from now on.
    Relist();
    Start();
}

void Behaviour::EngineDestroy() {
    if (_life.destroyed) return;
    // OnDisable has to come before the destroyed flag. OnDestroy comes after it, so StartRoutine
    // refuses new routines from that hook.
    EngineDisable(true);
    _life.destroyed = true;
    if (_life.awoken) OnDestroy();
    _routines.clear();
    _delayed.clear();
    Relist();
}

void Behaviour::EngineStepRoutines() {
    if (_routines.empty()) return;
    _steppingRoutines = true;
    // Routines started while stepping join the list and are first stepped next frame.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count && i < _routines.size(); ++i) {
        if (_routines[i].stopped) continue;
        // Step may start or stop routines (reallocating the vector), so move the routine out.
        Routine r = std::move(_routines[i].routine);
        const bool finished = r.Step();
        // The step may have destroyed this behaviour, which clears the list, so the slot is
        // checked again before it is written.
        if (i < _routines.size()) {
            if (finished)
                _routines[i].stopped = true;
            else
                _routines[i].routine = std::move(r);
        }
        if (_life.destroyed) break;
    }
    _steppingRoutines = false;
    std::erase_if(_routines, [](const RunningRoutine& r) { return r.stopped || r.routine.done(); });
    if (_routines.empty()) Relist();
}

void Behaviour::EngineRunDelayedCalls() {
    if (_delayed.empty()) return;
    const double now = Time::time();
    const int64_t frame = Time::frameCount();
    std::vector<std::function<void()>> due;
    std::vector<DelayedCall> keep;
    for (auto& d : _delayed) {
        // The small tolerance lets a call run when rounding leaves the clock a hair short of
        // dueAt.
        if (d.frame < frame && now + 1e-9 >= d.dueAt)
            due.push_back(std::move(d.fn));
        else
            keep.push_back(std::move(d));
    }
    _delayed = std::move(keep);
    if (_delayed.empty()) Relist();
    // Due calls run in the order they were queued. They are already off _delayed, so a call can
    // queue others or use CancelInvoke without disturbing this loop.
    for (auto& fn : due) {
        if (_life.destroyed) break;
        fn();
    }
}
