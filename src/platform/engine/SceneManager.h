#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Scene.h"

class Engine;

// Scenes by build index. A builder fills a fresh scene with its objects (it plays the role of
// the editor). LoadScene takes effect at the end of the frame in which it is called: every
// object not kept by DontDestroyOnLoad is destroyed, then the new scene is built and awoken.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(int buildIndex, std::string sceneName, Builder builder);
    [[nodiscard]] bool IsRegistered(int buildIndex) const { return _builders.count(buildIndex) > 0; }

    // Requests a load at the end of the frame; the last request of a frame wins.
    // An index that is not registered is logged as an error and ignored.
    void LoadScene(int buildIndex);
    // Loads at once (used by runners before the first frame and by tests).
    void LoadSceneNow(int buildIndex);

    [[nodiscard]] Scene* activeScene() const { return _active.get(); }
    [[nodiscard]] Scene& persistentScene() const { return *_persistent; }
    [[nodiscard]] std::optional<int> pendingLoad() const { return _pending; }
    [[nodiscard]] bool building() const { return _building; }
    // Number of scene loads done so far.
    [[nodiscard]] int loadCount() const { return _loadCount; }

    // Searches the loaded scenes (active, then kept objects) for a component of type T.
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        if (_active) _active->FindObjectsOfType<T>(found, includeInactive);
        _persistent->FindObjectsOfType<T>(found, includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        if (_active) _active->FindObjectsOfType<T>(found, includeInactive);
        _persistent->FindObjectsOfType<T>(found, includeInactive);
        return found;
    }
    // Finds an object by name or path in the active scene, then among the kept objects.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;

    void EngineProcessPendingLoad();
    void EngineUnloadAll();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    Engine& _engine;
    std::map<int, Entry> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::optional<int> _pending;
    bool _building = false;
    int _loadCount = 0;
};
