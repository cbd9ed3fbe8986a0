#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PoseCache.h"

struct BodyRecord;

// A collider in the world, as PhysicsSync last took it in: its Bullet shape, and its own
// collision object unless it is part of a body's compound shape.
struct ColliderRecord {
    Ref<Collider> ref;
    const Collider* key = nullptr;
    Collider::Shape shape;
    glm::vec3 scale{1.f};
    bool trigger = false;
    float friction = 0.f;
    float bounciness = 0.f;
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object;  // standalone: static collider or trigger
    BodyRecord* body = nullptr;                 // or: a part of this body
    glm::vec3 position{0.f};                    // last pose given to the standalone object
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    // The Transform chain `scale` and `position` were last worked out from (reset whenever
    // they are set another way).
    PoseCache pose;
    // Triggers: solid colliders touching after the last step (kept by TriggerTracker; PhysicsSync
    // clears a collider out of every list when it leaves the world).
    std::vector<Ref<Collider>> inside;
};
