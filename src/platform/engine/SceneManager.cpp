/*
 * Swaps the active scene for a newly built one and keeps a persistent scene beside it. LoadScene
 * merely records an index, which EngineProcessPendingLoad later passes to LoadSceneNow. That call
 * tears down the old scene, runs the registered builder, then has the engine awaken the result.
 */
#include "platform/engine/SceneManager.h"

#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>(-1, "DontDestroyOnLoad", engine)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string sceneName, Builder builder) {
    // Registering an index again replaces its earlier name and builder.
    _builders[buildIndex] = Entry{std::move(sceneName), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Debug::LogError("Scene " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    _pending = buildIndex;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Debug::LogError("Scene " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    // Cleared first, so that a LoadScene call made while this load runs stays pending for the next
    // processing.
    _pending.reset();
    for (const auto& s : _engine.services()) s->SceneUnloading();
    if (_active) {
        for (const auto& root : _active->roots()) _engine.DestroyTree(*root);
        _active.reset();
    }
    _engine.ProcessDestroyed();

    const Entry& entry = _builders.at(buildIndex);
    _active = std::make_unique<Scene>(buildIndex, entry.name, _engine);
    // While this is set, attaching components or switching objects runs no activation hooks, so
    // the builder can finish wiring references before anything awakes.
    _building = true;
    entry.builder(*_active);
    _building = false;
    ++_loadCount;
    _engine.AwakeBuiltScene();
}

void SceneManager::EngineProcessPendingLoad() {
    if (!_pending) return;
    const int index = *_pending;
    LoadSceneNow(index);
}

void SceneManager::EngineUnloadAll() {
    for (const auto& s : _engine.services()) s->SceneUnloading();
    if (_active)
        for (const auto& root : _active->roots()) _engine.DestroyTree(*root);
    for (const auto& root : _persistent->roots()) _engine.DestroyTree(*root);
    _active.reset();
    // Replaced rather than left empty, because persistentScene() dereferences the pointer without
    // a check.
    _persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad", _engine);
    _engine.ProcessDestroyed();
}

SceneObject* SceneManager::Find(std::string_view path) const {
    if (_active)
        if (auto* o = _active->Find(path)) return o;
    return _persistent->Find(path);
}
