#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"

class Engine;

// A loaded scene: its build index and its root objects, which it owns. The objects kept by
// DontDestroyOnLoad live in a scene of their own (build index -1).
class Scene {
public:
    Scene(int buildIndex, std::string sceneName, Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] int buildIndex() const { return _buildIndex; }
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] Engine& engine() const { return _engine; }

    // Creates an active object at the root (or under parent, which must belong to this scene).
    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& roots() const { return _roots; }
    // Finds an object by name or "Root/Child" path among the roots and their descendants.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;

    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& r : _roots) r->GetComponentsInChildren<T>(out, includeInactive);
    }

    std::unique_ptr<SceneObject> EngineDetachRoot(SceneObject& root);
    void EngineAdoptRoot(std::unique_ptr<SceneObject> root);

private:
    int _buildIndex;
    std::string _name;
    Engine& _engine;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};
