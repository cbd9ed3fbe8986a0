/*
 * Owns the frame loop and the registry of behaviours. Registration gives each behaviour a rising
 * order number, and EngineRelist then keeps it on just the phase lists it has work in, which Frame
 * walks one after another. Frame advances time, takes input and posted callbacks, runs the
 * behaviour and physics phases, renders, and only then destroys objects and loads scenes, so
 * objects queued for destruction last until the frame's end. Engines can be nested: a global
 * points at the current one, and each remembers the one it replaced.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/prefs/PreferenceStore.h"
#include "platform/time/FakeClock.h"
#include "platform/time/SystemClock.h"

namespace {
Engine* gCurrent = nullptr;
uint64_t gNextEngineId = 1;
// A slow frame must not make the physics fall far behind (the spiral of death).
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

Engine::Engine()
    : _scenes(std::make_unique<SceneManager>(*this)),
      _prefs(PreferenceStore::InMemory()),
      _clock(std::make_unique<SystemClock>()),
      _previous(gCurrent),
      _id(gNextEngineId++) {
    gCurrent = this;
    urlOpener = [](const std::string& address) { Debug::Log("Open URL: " + address); };
}

Engine::~Engine() {
    if (!_shutDown) {
        Engine* outer = gCurrent;
        // Hooks run by the unload must find this engine through Current, even if another one is
        // current now.
        gCurrent = this;
        _scenes->EngineUnloadAll();
        _prefs->Flush();
        gCurrent = outer;
    }
    // Scenes go first, while the phase lists still exist: the destructor of a behaviour still
    // listed calls EngineForget.
    _scenes.reset();
    _services.clear();
    if (gCurrent == this) gCurrent = _previous;
}

Engine& Engine::Current() {
    return *gCurrent;
}
bool Engine::HasCurrent() {
    return gCurrent != nullptr;
}
void Engine::MakeCurrent() {
    gCurrent = this;
}

void Engine::SetPrefs(std::unique_ptr<PreferenceStore> store) {
    if (_prefs) _prefs->Flush();
    _prefs = std::move(store);
}

void Engine::SetClock(std::unique_ptr<Clock> clock, bool advanceWithFrames) {
    _clock = std::move(clock);
    _advanceClock = advanceWithFrames;
}

template <class Fn>
void Engine::ForEachBehaviour(Fn&& fn) {
    // Behaviours created during the walk are visited from the next walk on.
    const size_t count = _behaviours.size();
    // Indexing instead of iterators, because a hook may register behaviours and make the vector
    // reallocate.
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = _behaviours[i].Get(); b && !b->lifecycle().destroyed) fn(*b);
}

void Engine::RegisterBehaviour(Behaviour& behaviour) {
    _behaviours.emplace_back(behaviour);
    // The number must be set before EngineRelist, which ignores a behaviour whose order is still
    // 0.
    behaviour._engineOrder = _nextOrder++;
    EngineRelist(behaviour);
    if (_scenes->building()) _builtThisLoad.emplace_back(behaviour);
}

namespace {
// One bit per phase list, combined in a behaviour's _engineListed.
enum Listed : uint8_t { kToStart = 1, kUpdating = 2, kRoutines = 4, kDelayed = 8 };
}

void Engine::EngineRelist(Behaviour& b) {
    if (b._engineOrder == 0) return;  // not registered yet
    const Behaviour::Lifecycle& life = b.lifecycle();
    const bool live = !life.destroyed;
    const bool activeAndEnabled = b.isActiveAndEnabled();
    uint8_t want = 0;
    if (activeAndEnabled && !life.started) want |= kToStart;
    if (activeAndEnabled && b.hasUpdate()) want |= kUpdating;
    if (live && b.hasRoutines()) want |= kRoutines;
    if (live && b.IsInvoking()) want |= kDelayed;
    // Only lists whose bit differs are touched. A behaviour waiting for Start with an Update has 1
    // + 2 = 3; once started it wants 2, so the change is 1 and only the start list is edited.
    const uint8_t change = want ^ b._engineListed;
    if (!change) return;
    if (life.destroyed) _behavioursDied = true;
    const std::pair<Listed, BehaviourList*> lists[] = {
        {kToStart, &_toStart}, {kUpdating, &_updating}, {kRoutines, &_routines}, {kDelayed, &_delayed}};
    for (auto [bit, list] : lists) {
        if (!(change & bit)) continue;
        if (want & bit)
            list->Insert(b, b._engineOrder);
        else
            list->Erase(b._engineOrder);
    }
    b._engineListed = want;
}

void Engine::EngineForget(Behaviour& b) {
    // Erasing an absent member does nothing, so the four lists need no check of the bits.
    for (BehaviourList* list : {&_toStart, &_updating, &_routines, &_delayed}) list->Erase(b._engineOrder);
    b._engineListed = 0;
    _behavioursDied = true;
}

void Engine::SweepDeadBehaviours() {
    if (std::exchange(_behavioursDied, false))
        std::erase_if(_behaviours, [](const Ref<Behaviour>& r) { return !r; });
}

void Engine::AwakeBuiltScene() {
    SweepDeadBehaviours();  // the outgoing scene's are gone by now
    // Taken into a local first, so that a hook registering behaviours cannot change the list being
    // walked.
    auto built = std::move(_builtThisLoad);
    _builtThisLoad.clear();
    for (auto& ref : built) {
        Behaviour* b = ref.Get();
        // Checked for each entry in turn, as an earlier hook may have destroyed or hidden this
        // object.
        if (!b || b->lifecycle().destroyed || !b->gameObject().activeInHierarchy()) continue;
        b->EngineAwake();
        // Its own Awake may have disabled the behaviour or hidden the object, so both are tested
        // again.
        if (b->enabled() && b->gameObject().activeInHierarchy()) b->EngineEnable();
    }
}

void Engine::RequestDestroy(Object& object) {
    if (auto* so = dynamic_cast<SceneObject*>(&object)) {
        // The mark is set at request time, so asking twice for the same scene object queues it
        // once.
        if (so->destroyRequested()) return;
        so->EngineMarkDestroyed();
    }
    _destroyQueue.emplace_back(&object);
}

void Engine::DestroyTree(SceneObject& object) {
    object.EngineMarkDestroyed();
    // Components are destroyed before the children. Sizes are read afresh on each pass, so
    // something appended by an OnDestroy hook is still reached.
    for (size_t i = 0; i < object.components().size(); ++i) object.components()[i]->EngineDestroy();
    for (size_t i = 0; i < object.children().size(); ++i) DestroyTree(*object.children()[i]);
}

void Engine::ProcessDestroyed() {
    // Hooks may request further destruction; looping until the queue is empty handles those
    // requests in the same frame.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : queue) {
            Object* target = ref.Get();
            // The object may already have gone, for instance along with a parent earlier in the
            // queue.
            if (!target) continue;
            if (auto* so = dynamic_cast<SceneObject*>(target)) {
                // Hooks run before the detach, while the object still has its parent and scene.
                DestroyTree(*so);
                if (SceneObject* p = so->parent())
                    p->EngineDetachChild(*so);
                else
                    so->scene().EngineDetachRoot(*so);
            } else if (auto* b = dynamic_cast<Behaviour*>(target)) {
                b->EngineDestroy();
                b->gameObject().EngineRemoveComponent(*b);
            }
        }
    }
}

void Engine::Frame(double unscaledDeltaTime) {
    MakeCurrent();
    // A negative frame time counts as zero, so game time does not run backwards through it.
    const double dt = std::max(0.0, unscaledDeltaTime);
    _time.unscaledDeltaTime = static_cast<float>(dt);
    _time.deltaTime = static_cast<float>(dt * _time.timeScale);
    // Summed from the double dt, not the float deltaTime, to keep rounding from piling up.
    _time.time += dt * _time.timeScale;
    _time.unscaledTime += dt;
    _time.realtimeSinceStartup += dt;
    ++_time.frameCount;
    if (_advanceClock)
        if (auto* fake = dynamic_cast<FakeClock*>(_clock.get())) fake->Advance(dt);

    _input.BeginFrame();
    for (const auto& s : _services) s->BeginFrame(dt);
    for (const auto& s : _services) s->ProcessInput();

    // SDK callbacks queued since the last frame; those they queue wait for the next one.
    auto posted = std::move(_posted);
    _posted.clear();
    for (auto& fn : posted) fn();

    // Each phase visits its list up to the behaviours registered before it began.
    _toStart.ForEach(_nextOrder, [](Behaviour& b) {
        // EngineRelist does not look at awoken, so that test is made here.
        if (b.lifecycle().awoken && !b.lifecycle().started && b.isActiveAndEnabled()) b.EngineStart();
    });

    // At a time scale of 0 physics stands still, while the later phases still run with a deltaTime
    // of 0.
    if (_time.timeScale > 0.f) {
        _physicsAccumulator += dt * _time.timeScale;
        const double step = _time.fixedDeltaTime;
        // The step is a float and the frame time a double, so 1/60 s frames differ from the
        // 1/60 s step by a rounding error. Forgiving it (and dropping the crumb it leaves) keeps
        // one step per such frame forever instead of skipping one every so often.
        const double slack = step * 1e-4;
        int steps = 0;
        while (_physicsAccumulator + slack >= step && steps < kMaxPhysicsStepsPerFrame) {
            for (const auto& s : _services) s->FixedStep(_time.fixedDeltaTime);
            _physicsAccumulator -= step;
            if (std::abs(_physicsAccumulator) < slack) _physicsAccumulator = 0.0;
            ++steps;
        }
        // Time beyond one step is dropped when the cap is hit. With a 1/60 s step and an empty
        // accumulator, a 0.2 s frame owes 12 steps: 8 run, and one step's worth of the remaining 4
        // is kept.
        if (steps == kMaxPhysicsStepsPerFrame) _physicsAccumulator = std::min(_physicsAccumulator, step);
    }

    _updating.ForEach(_nextOrder, [](Behaviour& b) {
        // A behaviour enabled after this frame's Start phase is not started yet, so its first
        // Update waits until Start has run.
        if (b.lifecycle().started && b.isActiveAndEnabled()) b.Update();
    });
    _routines.ForEach(_nextOrder, [](Behaviour& b) {
        // Only the hierarchy counts here, so a disabled behaviour on an active object keeps its
        // routines going.
        if (b.gameObject().activeInHierarchy()) b.EngineStepRoutines();
    });
    _delayed.ForEach(_nextOrder, [](Behaviour& b) { b.EngineRunDelayedCalls(); });
    for (const auto& s : _services) s->LateUpdate();

    if (_renderer) _renderer->Render(*this);

    ProcessDestroyed();
    _scenes->EngineProcessPendingLoad();
    SweepDeadBehaviours();
    // Committed last, after the OnDestroy hooks and the scene load have had their chance to write
    // preferences.
    _prefs->Commit();
}

void Engine::SetApplicationPaused(bool paused) {
    // Repeating the current state sends nothing, so hooks see only real changes.
    if (paused == _paused) return;
    _paused = paused;
    ForEachBehaviour([paused](Behaviour& b) {
        if (b.lifecycle().awoken && b.gameObject().activeInHierarchy()) b.OnApplicationPause(paused);
    });
}

void Engine::Shutdown() {
    if (_shutDown) return;
    MakeCurrent();
    ForEachBehaviour([](Behaviour& b) {
        if (b.lifecycle().awoken && b.gameObject().activeInHierarchy()) b.OnApplicationQuit();
    });
    // The first flush covers what the quit hooks wrote before any unloading begins; the second
    // covers writes made during the unload.
    _prefs->Flush();
    _scenes->EngineUnloadAll();
    _prefs->Flush();
    // Tells the destructor that the scenes are already unloaded and the preferences flushed.
    _shutDown = true;
}
