#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <optional>

#include "platform/engine/EngineService.h"
#include "platform/physics/RaycastHit.h"

class BoxCollider2D;
class Collider;
class Engine;
class Rigidbody;
enum class ForceMode;

// The engine's rigid-body world (Bullet, one per engine), gravity -9.81 on y.
//
// Each FixedStep(dt) advances exactly one step of dt; the engine calls it 0..n times per frame
// from game time, so nothing moves while the time scale is 0. A step:
//  1. takes in what game code changed since the last step: colliders and bodies moved by their
//     Transforms (static and kinematic ones follow, dynamic ones are teleported), changed
//     shapes, world scales, materials and body settings;
//  2. steps the simulation and writes each dynamic body's pose back to its Transform;
//  3. reports trigger entries. A solid collider enters a trigger when their shapes touch or
//     overlap (contact distance <= 0) after a step and did not after the previous one, and at
//     least one of the two is on an object with a Rigidbody (two static colliders never report).
//     Each entry calls OnTriggerEnter(enteringCollider) on every active, enabled behaviour of the
//     trigger's object, then OnTriggerEnter(triggerCollider) on those of the entering object.
//     A collider that stays inside reports nothing more; one that leaves (or is disabled, or
//     whose trigger is disabled) and comes back reports again. Triggers never enter triggers.
//
// Everything is ordered by registration (enable) order and depends only on the inputs, so the
// same scene and the same calls give the same flight. Colliders and bodies register themselves
// when enabled and leave when disabled; Bullet objects never point at a component.
// Steps 1 and 2 are PhysicsSync's, step 3 is TriggerTracker's; this class is their front.
class PhysicsWorld : public EngineService {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the engine, or nullptr when it has none.
    [[nodiscard]] static PhysicsWorld* Of(const Engine& engine);

    void FixedStep(float fixedDeltaTime) override;

    [[nodiscard]] glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& value);

    // The nearest collider (solid, and triggers unless hitTriggers is false) hit by the ray.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                    float maxDistance = kInfinity, bool hitTriggers = true);
    // For pointer routing: the nearest collider (triggers included) or enabled 2D hit area
    // along a camera ray through the pressed screen point. The router sends the pointer hooks
    // to the behaviours of the hit object.
    [[nodiscard]] std::optional<RaycastHit> PointerRaycast(const glm::vec3& origin,
                                                           const glm::vec3& direction,
                                                           float maxDistance = kInfinity);

    // Colliders and bodies currently in the world.
    [[nodiscard]] int colliderCount() const;
    [[nodiscard]] int bodyCount() const;

    // Component side: called from OnEnable/OnDisable and by Rigidbody's accessors.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(BoxCollider2D& area);
    void Remove(BoxCollider2D& area);
    [[nodiscard]] glm::vec3 VelocityOf(const Rigidbody& body) const;
    void SetVelocityOf(Rigidbody& body, const glm::vec3& value);
    [[nodiscard]] glm::vec3 AngularVelocityOf(const Rigidbody& body) const;
    void SetAngularVelocityOf(Rigidbody& body, const glm::vec3& value);
    void AddForceTo(Rigidbody& body, const glm::vec3& force, ForceMode mode);
    void WakeUp(Rigidbody& body);
    [[nodiscard]] bool IsSleeping(const Rigidbody& body) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
