/*
 * Implements the scene tree: ownership of children and components, activation, reparenting, lookup
 * and the hand-over of subtrees between scenes. The effective active flag is cached on each
 * object, so a change first refreshes the flags down the tree and then runs the component hooks
 * through PropagateActivation. Awake, enable and disable hooks are held back while the engine's
 * scenes are building. Moving an object passes its unique_ptr from the old owner to the new one.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

SceneObject::SceneObject(std::string objectName, Scene& scene, SceneObject* parent)
    : _transform(*this),
      _scene(&scene),
      _parent(parent),
      _activeInHierarchy(!parent || parent->_activeInHierarchy) {
    name = std::move(objectName);
}

SceneObject::~SceneObject() {
    // Children first, then components, so no component outlives the object it sits on.
    _children.clear();
    _components.clear();
}

// Relies on the parent's cached flag being right already, so changes travel from the top down. An
// unchanged result ends the walk, since nothing below depends on anything else that changed.
void SceneObject::RefreshActiveInHierarchy() {
    const bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    Engine& engine = _scene->engine();
    for (const auto& c : _components) engine.EngineRelist(*c);
    for (const auto& child : _children) child->RefreshActiveInHierarchy();
}

// Under an inactive parent only the object's own flag changes: the effective flag is false before
// and after, so no hook runs.
void SceneObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    const bool was = activeInHierarchy();
    _activeSelf = value;
    RefreshActiveInHierarchy();
    const bool now = activeInHierarchy();
    if (was != now && !_scene->engine().scenes().building()) PropagateActivation(now);
}

// The index loops read the size again each turn because a hook may add components or children,
// which would invalidate iterators.
void SceneObject::PropagateActivation(bool nowActive) {
    // Walk only the part of the subtree whose state changes: a child that is itself inactive
    // stays inactive whatever its parent does.
    for (size_t i = 0; i < _components.size(); ++i) {
        Behaviour* c = _components[i].get();
        if (c->lifecycle().destroyed) continue;
        if (nowActive != activeInHierarchy()) return;  // a hook switched us back
        if (nowActive) {
            c->EngineAwake();
            // EngineAwake may have disabled the component or switched the object off, so both are
            // checked again.
            if (c->enabled() && activeInHierarchy()) c->EngineEnable();
        } else {
            c->EngineDisable(true);
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        SceneObject* child = _children[i].get();
        if (child->_activeSelf && !child->_destroyRequested) child->PropagateActivation(nowActive);
    }
}

SceneObject* SceneObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return _children[static_cast<size_t>(i)].get();
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return _scene->CreateObject(std::move(childName), this);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    for (SceneObject* p = newParent; p; p = p->_parent)
        if (p == this) return;  // would make a cycle
    // The world pose has to be read while the old parent is still linked, as it is derived through
    // the parent chain.
    const glm::vec3 worldPos = _transform.position();
    const glm::quat worldRot = _transform.rotation();
    const glm::vec3 worldScale = _transform.lossyScale();
    const bool wasActive = activeInHierarchy();

    // This local owns the object between the two trees; dropping it early would destroy the
    // object.
    std::unique_ptr<SceneObject> self =
        _parent ? _parent->EngineDetachChild(*this) : _scene->EngineDetachRoot(*this);
    _parent = newParent;
    if (newParent) {
        if (&newParent->scene() != _scene) EngineSetScene(newParent->scene());
        newParent->EngineAdoptChild(std::move(self));
    } else {
        _scene->EngineAdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        _transform.SetPosition(worldPos);
        _transform.SetRotation(worldRot);
        const glm::vec3 parentScale = newParent ? newParent->transform().lossyScale() : glm::vec3(1.f);
        // Divided per axis: a world scale of 2 under a parent scale of 4 gives a local scale of
        // 0.5.
        _transform.localScale = worldScale / parentScale;
    }
    RefreshActiveInHierarchy();
    const bool isActive = activeInHierarchy();
    if (wasActive != isActive && !_scene->engine().scenes().building()) PropagateActivation(isActive);
}

// With "A/B" each live child named A is asked for B, so a second A is tried when the first has
// none. The last segment has no slash and may match at any depth, direct children first.
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& c : _children) {
        if (c->name != head || c->_destroyRequested) continue;
        if (slash == std::string_view::npos) return c.get();
        if (auto* found = c->Find(path.substr(slash + 1))) return found;
    }
    if (slash == std::string_view::npos) {
        for (const auto& c : _children)
            if (auto* found = c->Find(path)) return found;
    }
    return nullptr;
}

// The owner is set and the component registered before Awake. On an inactive object, or during
// building, Awake is not run here.
void SceneObject::Attach(std::unique_ptr<Behaviour> component) {
    Behaviour& c = *component;
    c.EngineAttach(*this);
    _components.push_back(std::move(component));
    Engine& engine = _scene->engine();
    engine.RegisterBehaviour(c);
    if (!engine.scenes().building() && activeInHierarchy()) {
        c.EngineAwake();
        if (c.enabled() && activeInHierarchy() && !c.lifecycle().destroyed) c.EngineEnable();
    }
}

// Only sets the flag down the subtree and frees nothing; Find and PropagateActivation skip marked
// children.
void SceneObject::EngineMarkDestroyed() {
    _destroyRequested = true;
    for (auto& c : _children) c->EngineMarkDestroyed();
}

std::unique_ptr<SceneObject> SceneObject::EngineDetachChild(SceneObject& child) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    _children.erase(it);
    return out;
}

void SceneObject::EngineAdoptChild(std::unique_ptr<SceneObject> child) {
    _children.push_back(std::move(child));
}

void SceneObject::EngineRemoveComponent(Behaviour& component) {
    std::erase_if(_components, [&](const auto& c) { return c.get() == &component; });
}

void SceneObject::EngineSetScene(Scene& scene) {
    _scene = &scene;
    for (auto& c : _children) c->EngineSetScene(scene);
}

void Destroy(SceneObject& object) {
    object.scene().engine().RequestDestroy(object);
}

void Destroy(Behaviour& component) {
    component.gameObject().scene().engine().RequestDestroy(component);
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

// Climbs to the root first, since scenes hand over only roots, so passing a child keeps its whole
// tree.
void DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    Scene& from = root->scene();
    Scene& kept = from.engine().scenes().persistentScene();
    if (&from == &kept) return;
    auto owned = from.EngineDetachRoot(*root);
    if (!owned) return;
    owned->EngineSetScene(kept);
    kept.EngineAdoptRoot(std::move(owned));
}
