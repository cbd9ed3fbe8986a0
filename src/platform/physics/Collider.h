#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Behaviour.h"

class PhysicsWorld;
class Rigidbody;

// Base of the 3D collision shapes. While enabled on an active object a collider is part of the
// engine's PhysicsWorld: a solid collider on an object with an enabled Rigidbody moves with that
// body; any other solid collider is static (it follows its Transform when moved, but is not
// pushed); a trigger (`isTrigger`) has no contact response and reports entries through
// OnTriggerEnter. Disabling the collider (or its object) takes it out of the world at once.
//
// Shapes are given in the object's local space and scaled by its world scale (lossyScale); the
// fields below may be changed at any time and take effect at the next physics step or query.
// Without a PhysicsWorld service in the engine a collider holds its values and does nothing.
class Collider : public Behaviour {
public:
    // What a shape looks like in local space, before scaling.
    struct Shape {
        enum class Kind { Sphere, Box };
        Kind kind = Kind::Sphere;
        glm::vec3 center{0.f};
        glm::vec3 size{0.f};  // sphere: radius in x; box: full edge lengths
        friend bool operator==(const Shape&, const Shape&) = default;
    };

    ~Collider() override;

    bool isTrigger = false;
    // Contact material, combined with the other collider's by averaging (0 = no bounce).
    float bounciness = 0.f;
    float friction = 0.6f;

    // The enabled Rigidbody on this collider's own object, or nullptr (a static collider).
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] virtual Shape localShape() const = 0;
    // True while the collider is part of a physics world.
    [[nodiscard]] bool inWorld() const { return _world != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsSync;        // clears `_world` when the world is cleared
    PhysicsWorld* _world = nullptr;  // set and cleared by the world
};
