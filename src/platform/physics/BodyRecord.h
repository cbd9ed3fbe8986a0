#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/physics/Rigidbody.h"

struct ColliderRecord;

// A rigid body in the world, as PhysicsSync last took it in: its compound shape made of the
// solid colliders on its object, and the settings last given to Bullet.
struct BodyRecord {
    Ref<Rigidbody> ref;
    const Rigidbody* key = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> parts;  // compound child index -> collider
    // The pose last exchanged with the Transform; a different Transform pose means game code
    // moved the object.
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    // Settings last applied to Bullet.
    float mass = 0.f;
    bool useGravity = true;
    bool kinematic = false;
    float drag = 0.f;
    float angularDrag = 0.f;
};
