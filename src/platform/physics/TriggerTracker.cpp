/*
 * Compares what touches each trigger now with the list kept from the previous step, and calls
 * hooks for the newcomers. The work has two phases: FindEntries updates all the lists first, then
 * Dispatch runs the hooks, so game code cannot disturb the search. Hooks may destroy things, which
 * is why entries hold Refs that are tested again before use.
 */
#include "platform/physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsSync.h"

namespace {

// Collects the colliders whose shapes touch one trigger's.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    std::vector<ColliderRecord*>& touching;
    TouchCallback(const btCollisionObject* s, std::vector<ColliderRecord*>& out) : self(s), touching(out) {
        m_collisionFilterGroup = btBroadphaseProxy::SensorTrigger;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (cp.getDistance() > 0.f) return 0.f;  // near, not touching
        // Bullet may pass the trigger as either side of the pair, so the other side has to be
        // worked out.
        const bool otherIsB = a->getCollisionObject() == self;
        const btCollisionObjectWrapper* other = otherIsB ? b : a;
        // The child index picks the collider within a compound shape. The wrapper's own index is
        // preferred; when it is negative, the index reported with the contact is used.
        const int child = other->m_index >= 0 ? other->m_index : (otherIsB ? indexB : indexA);
        if (ColliderRecord* r = PhysicsSync::Resolve(other->getCollisionObject(), child))
            touching.push_back(r);
        return 0.f;
    }
};

}  // namespace

void TriggerTracker::Step() {
    Dispatch(FindEntries());
}

std::vector<TriggerTracker::Entry> TriggerTracker::FindEntries() const {
    std::vector<Entry> entries;
    std::vector<ColliderRecord*> touching;
    for (auto& tp : _sync.colliders()) {
        ColliderRecord& t = *tp;
        if (!t.trigger || !t.object) continue;
        touching.clear();
        // The callback appends to `touching` by reference, so the list is complete once
        // contactTest returns.
        TouchCallback callback(t.object.get(), touching);
        _sync.world().contactTest(t.object.get(), callback);
        const bool triggerMoves = _sync.BodyOn(t.ref->gameObject()) != nullptr;
        // Drops other triggers, the trigger itself and, when the trigger's object has no body,
        // colliders without one: a floor is dropped, a ball with a Rigidbody stays.
        std::erase_if(touching, [&](ColliderRecord* r) {
            return r->trigger || r == &t || (!triggerMoves && !r->body);
        });
        // Sorting fixes the order of reports and puts duplicates side by side for unique; a
        // collider touching at three points is listed three times.
        std::sort(touching.begin(), touching.end(), [](ColliderRecord* x, ColliderRecord* y) {
            return x->key->instanceId() < y->key->instanceId();
        });
        touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
        std::vector<Ref<Collider>> now;
        now.reserve(touching.size());
        for (ColliderRecord* r : touching) {
            now.push_back(r->ref);
            const bool wasInside = std::any_of(t.inside.begin(), t.inside.end(),
                                               [&](const Ref<Collider>& c) { return c.Get() == r->key; });
            // If A was inside and A and B touch now, only B is an entry.
            if (!wasInside) entries.push_back({t.ref, r->ref});
        }
        // Replaced, not merged: a collider that left is forgotten, so its return counts as an
        // entry again.
        t.inside = std::move(now);
    }
    return entries;
}

void TriggerTracker::Deliver(SceneObject& object, const Ref<Collider>& argument) {
    // Hooks may add or remove components: walk a snapshot, checking each one still exists.
    std::vector<Ref<Behaviour>> receivers;
    // Components added by a hook are not in the snapshot and miss this call. `object` itself is
    // not used after this line.
    for (const auto& c : object.components()) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        Behaviour* b = ref.Get();
        Collider* arg = argument.Get();
        // An earlier receiver may have destroyed the argument, which leaves nothing to pass to the
        // rest.
        if (!arg) return;
        if (b && b->lifecycle().awoken && b->isActiveAndEnabled()) b->OnTriggerEnter(*arg);
    }
}

void TriggerTracker::Dispatch(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        // An earlier hook of this step may have taken either collider out of the world.
        if (!e.trigger || !e.other || !e.trigger->inWorld() || !e.other->inWorld()) continue;
        Deliver(e.trigger->gameObject(), e.other);
        // The first delivery may have destroyed either collider, and both are dereferenced below.
        if (!e.trigger || !e.other) continue;
        Deliver(e.other->gameObject(), e.trigger);
    }
}
