#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

class PhysicsWorld;

// How AddForce reads its vector.
enum class ForceMode {
    Force,           // newtons, applied over the next step (mass-dependent)
    Acceleration,    // m/s^2, applied over the next step (mass-independent)
    Impulse,         // N*s, an instant change of momentum
    VelocityChange,  // m/s, an instant change of velocity
};

// A moving body: the solid colliders on its own object make up its shape (colliders on child
// objects stay static). While enabled on an active object it is part of the engine's
// PhysicsWorld from the moment it is enabled, so a body created and given a velocity in an
// Update flies from the next physics step. After each step a dynamic body writes its pose back
// to its Transform; moving the Transform from game code teleports the body (its velocity kept).
// A kinematic body follows its Transform and pushes dynamic bodies but is not pushed.
//
// The fields may be changed at any time and take effect at the next physics step. Velocities
// set while the body is outside a world are kept and applied when it joins.
class Rigidbody : public Behaviour {
public:
    ~Rigidbody() override;

    float mass = 1.f;
    bool useGravity = true;
    bool isKinematic = false;
    // Exponential damping per second: with drag d, speed falls by a factor e^-d each second.
    float drag = 0.f;
    float angularDrag = 0.05f;

    [[nodiscard]] glm::vec3 velocity() const;
    // Also wakes a sleeping body.
    void SetVelocity(const glm::vec3& value);
    // Radians per second about world axes.
    [[nodiscard]] glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);
    // Ignored for kinematic bodies and bodies outside a world.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;
    [[nodiscard]] bool inWorld() const { return _world != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsSync;        // keeps the velocity when the body leaves
    PhysicsWorld* _world = nullptr;  // set and cleared by the world
    glm::vec3 _velocity{0.f};        // held while outside a world
    glm::vec3 _angularVelocity{0.f};
};
