#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Debug.h"
#include "platform/app/Input.h"
#include "platform/engine/BehaviourList.h"
#include "platform/engine/EngineService.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/FrameRenderer.h"

class PreferenceStore;
class Clock;

// The running game: owns the scenes, time, input, preference store, clock, services and the
// main-loop queue. Static facades (Time, Input, Prefs, Debug, Application) route to the current
// engine, which is the most recently constructed one still alive (or the one made current).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool HasCurrent();
    void MakeCurrent();
    // Unique per process: class-wide state of the game that must not outlive its engine
    // (an instance, a quitting flag) is tagged with it.
    [[nodiscard]] uint64_t id() const { return _id; }

    [[nodiscard]] TimeState& time() { return _time; }
    [[nodiscard]] SceneManager& scenes() { return *_scenes; }
    [[nodiscard]] InputState& input() { return _input; }

    // Defaults to an in-memory store until a runner sets the real one.
    [[nodiscard]] PreferenceStore& prefs() { return *_prefs; }
    void SetPrefs(std::unique_ptr<PreferenceStore> store);
    // Defaults to the system clock.
    [[nodiscard]] Clock& clock() { return *_clock; }
    // With advanceWithFrames, a fake clock is moved on by each frame's unscaled time.
    void SetClock(std::unique_ptr<Clock> clock, bool advanceWithFrames = false);

    template <class T>
    T& AddService(std::unique_ptr<T> service) {
        T& ref = *service;
        _services.push_back(std::move(service));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* Service() const {
        for (const auto& s : _services)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    void SetRenderer(FrameRenderer* renderer) { _renderer = renderer; }

    // Log sinks of the debug log.
    void AddLogSink(Debug::Sink sink) { _logSinks.push_back(std::move(sink)); }
    [[nodiscard]] const std::vector<Debug::Sink>& logSinks() const { return _logSinks; }
    // Tests silence the stderr echo of warnings and errors.
    void SetQuietStderr(bool quiet) { _quietStderr = quiet; }
    [[nodiscard]] bool quietStderr() const { return _quietStderr; }

    // Queues fn for the main loop: it runs at the start of the next frame (SDK callbacks).
    void Post(std::function<void()> fn) { _posted.push_back(std::move(fn)); }

    // Runs one whole frame of the given real duration.
    void Frame(double unscaledDeltaTime);

    // Application state.
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool quitRequested() const { return _quitRequested; }
    // Sends OnApplicationQuit, flushes the preference store and unloads every scene. Idempotent.
    void Shutdown();
    [[nodiscard]] bool isShutDown() const { return _shutDown; }
    // Sends OnApplicationPause(paused) when the state changes (a full-screen ad, the window).
    void SetApplicationPaused(bool paused);
    [[nodiscard]] bool applicationPaused() const { return _paused; }

    std::string applicationIdentifier = "com.qox.hoopshot";
    bool developmentBuild = false;
    // Opens an address in the system browser; runners set it, by default it is only logged.
    std::function<void(const std::string&)> urlOpener;

    // Engine side, used by SceneObject and SceneManager.
    void RegisterBehaviour(Behaviour& behaviour);
    // Puts a behaviour on (or takes it off) the phase lists its state now calls for.
    void EngineRelist(Behaviour& behaviour);
    void EngineForget(Behaviour& behaviour);
    void RequestDestroy(Object& object);
    void ProcessDestroyed();
    void AwakeBuiltScene();
    void DestroyTree(SceneObject& object);
    [[nodiscard]] const std::vector<std::unique_ptr<EngineService>>& services() const { return _services; }
    [[nodiscard]] size_t behaviourCount() const { return _behaviours.size(); }

private:
    template <class Fn>
    void ForEachBehaviour(Fn&& fn);
    // Drops the entries of behaviours freed since the last sweep.
    void SweepDeadBehaviours();

    TimeState _time;
    InputState _input;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<PreferenceStore> _prefs;
    std::unique_ptr<Clock> _clock;
    bool _advanceClock = false;
    std::vector<std::unique_ptr<EngineService>> _services;
    FrameRenderer* _renderer = nullptr;
    std::vector<Debug::Sink> _logSinks;
    bool _quietStderr = false;
    std::deque<std::function<void()>> _posted;
    std::vector<Ref<Behaviour>> _behaviours;
    bool _behavioursDied = false;
    uint64_t _nextOrder = 1;
    // Per-phase lists: not started yet; with an Update; with routines; with delayed calls.
    BehaviourList _toStart;
    BehaviourList _updating;
    BehaviourList _routines;
    BehaviourList _delayed;
    std::vector<Ref<Behaviour>> _builtThisLoad;
    std::vector<Ref<Object>> _destroyQueue;
    double _physicsAccumulator = 0.0;
    bool _quitRequested = false;
    bool _shutDown = false;
    bool _paused = false;
    Engine* _previous = nullptr;
    uint64_t _id;
};
