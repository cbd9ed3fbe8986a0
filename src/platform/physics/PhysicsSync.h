#pragma once

#include <memory>
#include <vector>

#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;
class SceneObject;

// Keeps the Bullet world in step with the collider and body components: one record per
// component in the world, in registration order (every walk goes through them in that order,
// which keeps runs identical).
//
// Order within a step (driven by PhysicsWorld): Prepare takes in what game code changed (shapes,
// world scales, materials, body settings; static colliders and kinematic bodies follow their
// Transforms, moved dynamic bodies are teleported), then the world steps, then WriteBack gives
// each awake dynamic body's pose to its Transform and moves the static colliders that hang
// below one. A static collider whose Transform chain did not change since it was last
// synchronised is not worked out again (see PoseCache).
//
// Wiring: the Bullet world is the caller's and outlives this; Bullet objects point at records,
// never at components.
//
// Colliders and bodies share one class (and a file of some 440 lines) because each side's
// joining calls into the other: a collider joining an object with a body rebuilds that body,
// and a body joining takes over the solid colliders already on its object.
class PhysicsSync {
public:
    // Broadphase group of nothing but queries: triggers only pair with rays, so the simulation
    // never builds contact manifolds for them.
    static constexpr int kQueryFilter = 64;

    explicit PhysicsSync(btDiscreteDynamicsWorld& world);
    ~PhysicsSync();
    PhysicsSync(const PhysicsSync&) = delete;
    PhysicsSync& operator=(const PhysicsSync&) = delete;

    [[nodiscard]] btDiscreteDynamicsWorld& world() const { return _world; }
    [[nodiscard]] const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return _colliders; }
    [[nodiscard]] const std::vector<std::unique_ptr<BodyRecord>>& bodies() const { return _bodies; }

    // A collider joins as static, as a trigger, or as a part of the body on its object.
    void Join(Collider& collider);
    // Leaving is leaving every trigger too: coming back is a new entry.
    void Leave(Collider& collider);
    // Solid colliders already on the object stop being static and become the body's shape.
    void Join(Rigidbody& body);
    // The body's velocity is kept on the component; its colliders stay where it left them, as
    // static colliders.
    void Leave(Rigidbody& body);
    // Everything leaves; components are told they are out of the world.
    void Clear();

    [[nodiscard]] BodyRecord* Find(const Rigidbody& body) const;
    [[nodiscard]] BodyRecord* BodyOn(const SceneObject& object) const;
    // The collider a Bullet object (and compound child) stands for, if it is still in the world.
    [[nodiscard]] static ColliderRecord* Resolve(const btCollisionObject* object, int childIndex);

    // Takes in everything game code changed since the last step.
    void Prepare();
    // After a step: poses back to the Transforms.
    void WriteBack();

private:
    void TakeSnapshot(ColliderRecord& r);
    void AddStandalone(ColliderRecord& r);
    void Place(ColliderRecord& r);
    void Unplace(ColliderRecord& r);
    void WakeBodies();
    void SyncStandalonePose(ColliderRecord& r);
    void ApplyMaterial(BodyRecord& b);
    void ApplySettings(BodyRecord& b);
    void RebuildBody(BodyRecord& b);
    void Prune();

    btDiscreteDynamicsWorld& _world;
    std::vector<std::unique_ptr<ColliderRecord>> _colliders;
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
};
