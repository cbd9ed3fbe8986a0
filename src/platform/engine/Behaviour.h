#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RequiredRefs.h"
#include "platform/engine/Routine.h"

class SceneObject;
class Transform;
class Collider;

// Base of every component: the game's behaviours and the engine's own (colliders, UI widgets,
// audio sources...). The engine calls the hooks below; override only those you use.
//
// Lifecycle order:
//  1. A scene is built first; then each behaviour whose object is active in the hierarchy gets
//     Awake() and then (if enabled) OnEnable(), one behaviour after the other in creation order.
//  2. A behaviour on an inactive object gets Awake() when the object is first activated.
//  3. AddComponent on an active object (outside a scene build) runs Awake() and OnEnable() at once.
//  4. Start() runs once, in the Start phase of the next frame, before the behaviour's first Update().
//  5. Each frame: input -> SDK callbacks -> Start() -> physics steps with OnTriggerEnter ->
//     Update() -> routines and delayed calls that are due -> rendering -> end of frame
//     (destruction of destroyed objects, then a requested scene load, then the preference commit).
//  6. OnDisable() when the behaviour is disabled or its object leaves the active hierarchy;
//     leaving the hierarchy also stops the behaviour's routines (delayed calls go on).
//  7. OnDestroy() when its object (or the behaviour itself) is destroyed at the end of a frame,
//     or its scene is unloaded; OnDisable() comes first if it was enabled. Only awoken
//     behaviours get OnDestroy().
//  OnApplicationPause(bool) and OnApplicationQuit() go to every awoken behaviour whose object is
//  active in the hierarchy.
// Wiring: a behaviour lists the reference fields its builder must set in DeclareRequired; just
// before its Awake the engine writes one warning for each one left empty, naming the behaviour,
// its object and the field.
// Each phase of a frame visits, in creation order, only the behaviours with something to do in it:
// Start and Update those enabled on an active object (Update only where the class or a base
// below Behaviour declares one), routines those running some, delayed calls those with some
// queued. What a hook changes during a phase (an object activated or hidden, a behaviour enabled)
// counts from the next behaviour the phase visits; a behaviour created during a phase waits for
// the next frame's.
class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override;

    [[nodiscard]] SceneObject& gameObject() const { return *_owner; }
    [[nodiscard]] Transform& transform() const;

    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const;

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    // Starts a routine; it runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    [[nodiscard]] bool IsRunning(RoutineId id) const;

    // Calls this behaviour's own method after `seconds` of game time.
    template <class T>
    void Invoke(void (T::*method)(), double seconds) {
        T* self = static_cast<T*>(this);
        InvokeFunction([self, method] { (self->*method)(); }, seconds);
    }
    void InvokeFunction(std::function<void()> fn, double seconds);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking() const { return !_delayed.empty(); }
    [[nodiscard]] bool hasRoutines() const { return !_routines.empty(); }

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerDrag() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    // The required references, as   void DeclareRequired(RequiredRefs& need) const override {
    //                                   need("label", label);
    //                               }
    virtual void DeclareRequired(RequiredRefs& need) const {}

    // The required fields left empty (what the warnings at Awake name), e.g. for a scene test.
    [[nodiscard]] std::vector<std::string> MissingRequired() const;
    // "Class on Root/Child/Object": how warnings name a behaviour.
    [[nodiscard]] std::string Describe() const;

    // Engine side of the lifecycle; game code does not call these.
    struct Lifecycle {
        bool awoken = false;
        bool started = false;
        bool onEnableCalled = false;
        bool destroyed = false;
    };
    [[nodiscard]] const Lifecycle& lifecycle() const { return _life; }
    void EngineAttach(SceneObject& owner) { _owner = &owner; }
    // Whether the class declares an Update of its own (set by AddComponent, which knows it).
    void EngineSetHasUpdate(bool value) { _hasUpdate = value; }
    [[nodiscard]] bool hasUpdate() const { return _hasUpdate; }

    void EngineAwake();
    void EngineEnable();
    void EngineDisable(bool leavingHierarchy);
    void EngineStart();
    void EngineDestroy();
    void EngineStepRoutines();
    void EngineRunDelayedCalls();

private:
    struct RunningRoutine {
        RoutineId id;
        Routine routine;
        bool stopped = false;
    };
    struct DelayedCall {
        double dueAt;
        int64_t frame;
        std::function<void()> fn;
    };

    friend class Engine;
    // Tells the engine that what this behaviour does in a phase may have changed.
    void Relist();

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _hasUpdate = true;
    Lifecycle _life;
    std::vector<RunningRoutine> _routines;
    std::vector<DelayedCall> _delayed;
    bool _steppingRoutines = false;
    // The engine's registration number (creation order) and the phase lists this is on.
    uint64_t _engineOrder = 0;
    uint8_t _engineListed = 0;
};
