#pragma once

#include <vector>

#include "platform/engine/Ref.h"

class Collider;
class PhysicsSync;
class SceneObject;

// Finds and reports trigger entries after each physics step.
//
// A solid collider enters a trigger when their shapes touch or overlap (contact distance <= 0)
// after a step and did not after the previous one, and at least one of the two is on an object
// with a Rigidbody. Entries are found for every trigger first (triggers in registration order,
// the colliders entering one in creation order), then delivered: OnTriggerEnter(entering) on the
// active, enabled behaviours of the trigger's object, then OnTriggerEnter(trigger) on those of
// the entering object. A hook may take colliders out of the world or add and remove components;
// later deliveries skip what has gone.
//
// Wiring: reads the records of `sync`, which outlives this, and keeps each trigger's list of
// colliders inside on its record.
class TriggerTracker {
public:
    explicit TriggerTracker(PhysicsSync& sync) : _sync(sync) {}

    // Finds this step's entries, then delivers them.
    void Step();

private:
    struct Entry {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    [[nodiscard]] std::vector<Entry> FindEntries() const;
    static void Dispatch(const std::vector<Entry>& entries);
    static void Deliver(SceneObject& object, const Ref<Collider>& argument);

    PhysicsSync& _sync;
};
