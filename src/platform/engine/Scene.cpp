/*
 * Keeps a scene's root objects and searches them by name or path. Children are owned by their
 * parent object, so creating, detaching and adopting roots only moves ownership in or out of the
 * root list.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/Engine.h"

Scene::Scene(int buildIndex, std::string sceneName, Engine& engine)
    : _buildIndex(buildIndex), _name(std::move(sceneName)), _engine(engine) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    // A parent's own scene wins over this one, so a child never records a different scene from its
    // parent.
    Scene& owner = parent ? parent->scene() : *this;
    auto object = std::make_unique<SceneObject>(std::move(objectName), owner, parent);
    SceneObject& ref = *object;
    if (parent)
        parent->EngineAdoptChild(std::move(object));
    else
        _roots.push_back(std::move(object));
    return ref;
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->destroyRequested()) continue;
        if (r->name == head) {
            if (slash == std::string_view::npos) return r.get();
            // For "UI/Score" the root "UI" is searched for "Score"; on a miss the loop tries
            // further roots of the same name.
            if (auto* found = r->Find(path.substr(slash + 1))) return found;
        }
    }
    // Only a plain name gets here, after no root matched it, so roots win over descendants.
    if (slash == std::string_view::npos) {
        for (const auto& r : _roots)
            if (!r->destroyRequested())
                if (auto* found = r->Find(path)) return found;
    }
    return nullptr;
}

std::unique_ptr<SceneObject> Scene::EngineDetachRoot(SceneObject& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == _roots.end()) return nullptr;
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> out = std::move(*it);
    _roots.erase(it);
    return out;
}

void Scene::EngineAdoptRoot(std::unique_ptr<SceneObject> root) {
    _roots.push_back(std::move(root));
}
