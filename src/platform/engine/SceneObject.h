#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class Scene;

// An object of a scene: a name, a tag, an active flag, a transform, children and components.
// A scene owns its root objects; an object owns its children and components. Create objects
// with Scene::CreateObject or CreateChild, never with new.
class SceneObject : public Object {
public:
    SceneObject(std::string objectName, Scene& scene, SceneObject* parent);
    ~SceneObject() override;

    std::string tag = "Untagged";

    [[nodiscard]] Transform& transform() { return _transform; }
    [[nodiscard]] const Transform& transform() const { return _transform; }

    // Activation: an object is active in the hierarchy when it and all its ancestors are active.
    void SetActive(bool value);
    [[nodiscard]] bool activeSelf() const { return _activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return _activeInHierarchy; }

    [[nodiscard]] SceneObject* parent() const { return _parent; }
    [[nodiscard]] int childCount() const { return static_cast<int>(_children.size()); }
    // The i-th child, or nullptr when i is out of range.
    [[nodiscard]] SceneObject* GetChild(int i) const;
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }
    SceneObject& CreateChild(std::string childName);
    // Moves this object under newParent (nullptr: to the root of its scene). The local values
    // are kept unless worldPositionStays, in which case the world pose is kept.
    void SetParent(SceneObject* newParent, bool worldPositionStays = false);
    // Finds a descendant by name; a path "A/B" walks children by name.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;

    [[nodiscard]] Scene& scene() const { return *_scene; }
    [[nodiscard]] bool destroyRequested() const { return _destroyRequested; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        c->EngineSetHasUpdate(DeclaresUpdate<T>());
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->lifecycle().destroyed) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->lifecycle().destroyed) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->lifecycle().destroyed) out.push_back(t);
        for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Behaviour>>& components() const { return _components; }

    // Engine side; game code uses Destroy() and SetActive().
    void EngineMarkDestroyed();
    std::unique_ptr<SceneObject> EngineDetachChild(SceneObject& child);
    void EngineAdoptChild(std::unique_ptr<SceneObject> child);
    void EngineRemoveComponent(Behaviour& component);
    void EngineSetScene(Scene& scene);
    // Calls fn on this object and every descendant, parents before children.
    template <class Fn>
    void ForEachInTree(Fn&& fn) {
        fn(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(fn);
    }

private:
    // True unless Update reaches T from Behaviour itself, whose Update does nothing; a class
    // whose Update cannot be named here is taken to have one.
    template <class T>
    static constexpr bool DeclaresUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        else
            return true;
    }
    void Attach(std::unique_ptr<Behaviour> component);
    void PropagateActivation(bool nowActive);
    // Recomputes the active-in-hierarchy flag from the parent's and passes a change down.
    void RefreshActiveInHierarchy();

    Transform _transform;
    Scene* _scene;
    SceneObject* _parent;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // kept by SetActive and SetParent
    bool _destroyRequested = false;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Behaviour>> _components;
};

template <class T>
T* Behaviour::GetComponent() const {
    return _owner ? _owner->GetComponent<T>() : nullptr;
}

// Destroys an object (with its children and components) or a single component at the end of
// the current frame. Refs to it read as empty from then on.
void Destroy(SceneObject& object);
void Destroy(Behaviour& component);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(SceneObject& object);
// Sets the active flag of the object a field names; an empty or stale reference is left alone,
// as a scene may leave an optional object out.
void SetActive(const Ref<SceneObject>& object, bool active);
