#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Broadphase group of nothing but queries: triggers only pair with rays, so the simulation never
// builds contact manifolds for them.
constexpr int kQueryFilter = 64;
// Tags in btCollisionObject::userIndex saying what its user pointer is.
constexpr int kStandaloneTag = 1;
constexpr int kBodyTag = 2;
// A ray of "infinite" length still needs an end point for Bullet.
constexpr float kLongestRay = 1.0e5f;
constexpr float kSmallestExtent = 1.0e-4f;

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// Materials combine by averaging, as game editors do, so a bouncy ball bounces on a dull floor.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

// Drag d per second as Bullet's per-step damping factor: v *= (1 - damping)^dt = e^(-d dt).
btScalar DampingFor(float drag) {
    return btScalar(1) - std::exp(-std::max(0.f, drag));
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape, const glm::vec3& worldScale) {
    const glm::vec3 s = glm::abs(worldScale);
    if (shape.kind == Collider::Shape::Kind::Sphere) {
        const float largest = std::max({s.x, s.y, s.z});
        return std::make_unique<btSphereShape>(std::max(kSmallestExtent, std::abs(shape.size.x) * largest));
    }
    const glm::vec3 half = glm::max(glm::abs(shape.size) * s * 0.5f, glm::vec3(kSmallestExtent));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The margin lies inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

// The smallest half extent of a scaled shape: how far a body may move in one step before it
// could pass through something (continuous collision detection kicks in).
float SmallestHalfExtent(const Collider::Shape& shape, const glm::vec3& worldScale) {
    const glm::vec3 s = glm::abs(worldScale);
    if (shape.kind == Collider::Shape::Kind::Sphere)
        return std::abs(shape.size.x) * std::max({s.x, s.y, s.z});
    const glm::vec3 half = glm::abs(shape.size) * s * 0.5f;
    return std::min({half.x, half.y, half.z});
}

}  // namespace

struct BodyRecord;

// A collider in the world: its Bullet shape, and its own collision object unless it is part of
// a body's compound shape.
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
    std::vector<Ref<Collider>> inside;  // triggers: solid colliders touching after the last step
};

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

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // Registration order: every walk goes through these in order, which keeps runs identical.
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<Ref<BoxCollider2D>> areas;

    Impl() {
        world.setGravity(btVector3(0.f, -9.81f, 0.f));
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
        gCalculateCombinedFrictionCallback = &AverageFriction;
    }

    ColliderRecord* Find(const Collider& c) {
        for (auto& r : colliders)
            if (r->key == &c) return r.get();
        return nullptr;
    }
    BodyRecord* Find(const Rigidbody& b) const {
        for (auto& r : bodies)
            if (r->key == &b) return r.get();
        return nullptr;
    }
    BodyRecord* BodyOn(const SceneObject& object) const {
        for (auto& r : bodies)
            if (r->ref && &r->ref->gameObject() == &object) return r.get();
        return nullptr;
    }

    // The collider a Bullet object (and compound child) stands for, if it is still in the world.
    static ColliderRecord* Resolve(const btCollisionObject* object, int childIndex) {
        if (!object) return nullptr;
        if (object->getUserIndex() == kStandaloneTag)
            return static_cast<ColliderRecord*>(object->getUserPointer());
        if (object->getUserIndex() != kBodyTag) return nullptr;
        auto* body = static_cast<BodyRecord*>(object->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(body->parts.size()))
            return body->parts[static_cast<size_t>(childIndex)];
        return body->parts.size() == 1 ? body->parts.front() : nullptr;
    }

    // --- standalone colliders ---

    static void PoseOf(const ColliderRecord& r, glm::vec3& position, glm::quat& rotation) {
        const Transform& t = r.ref->transform();
        rotation = t.rotation();
        position = t.position() + rotation * (r.shape.center * r.scale);
    }

    void AddStandalone(ColliderRecord& r) {
        btCollisionObject& o = *r.object;
        o.setCollisionShape(r.btShape.get());
        if (r.trigger) {
            o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world.addCollisionObject(&o, btBroadphaseProxy::SensorTrigger, kQueryFilter);
        } else {
            o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            world.addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        }
    }

    void Place(ColliderRecord& r) {
        if (!r.trigger)
            if (BodyRecord* b = BodyOn(r.ref->gameObject())) {
                r.body = b;
                RebuildBody(*b);
                return;
            }
        r.object = r.trigger ? std::make_unique<btGhostObject>() : std::make_unique<btCollisionObject>();
        r.object->setUserPointer(&r);
        r.object->setUserIndex(kStandaloneTag);
        r.object->setFriction(r.friction);
        r.object->setRestitution(r.bounciness);
        PoseOf(r, r.position, r.rotation);
        r.object->setWorldTransform(ToBt(r.position, r.rotation));
        AddStandalone(r);
    }

    // A sleeping body does not notice the floor going from under it; wake them all (a level
    // has few) when a static collider moves or leaves.
    void WakeBodies() {
        for (auto& b : bodies)
            if (b->body && !b->kinematic) b->body->activate(true);
    }

    void Unplace(ColliderRecord& r) {
        if (r.object) {
            world.removeCollisionObject(r.object.get());
            r.object.reset();
            if (!r.trigger) WakeBodies();
        }
        if (BodyRecord* b = r.body) {
            r.body = nullptr;
            RebuildBody(*b);
        }
        // Leaving the world is leaving every trigger: coming back is a new entry.
        r.inside.clear();
        for (auto& other : colliders)
            std::erase_if(other->inside, [&](const Ref<Collider>& c) { return c.Get() == r.key || !c; });
    }

    void TakeSnapshot(ColliderRecord& r) {
        Collider& c = *r.ref;
        r.shape = c.localShape();
        r.scale = c.transform().lossyScale();
        r.trigger = c.isTrigger;
        r.friction = c.friction;
        r.bounciness = c.bounciness;
        r.btShape = MakeShape(r.shape, r.scale);
    }

    // --- bodies ---

    void ApplyMaterial(BodyRecord& b) {
        const ColliderRecord* first = b.parts.empty() ? nullptr : b.parts.front();
        b.body->setFriction(first ? first->friction : 0.6f);
        b.body->setRestitution(first ? first->bounciness : 0.f);
    }

    void ApplySettings(BodyRecord& b) {
        Rigidbody& rb = *b.ref;
        btRigidBody& body = *b.body;
        b.mass = rb.mass;
        b.useGravity = rb.useGravity;
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        if (!b.kinematic) {
            const btScalar m = std::max(kSmallestExtent, rb.mass);
            btVector3 inertia(0.f, 0.f, 0.f);
            if (b.parts.size() == 1)
                b.parts.front()->btShape->calculateLocalInertia(m, inertia);
            else if (b.parts.size() > 1)
                b.compound->calculateLocalInertia(m, inertia);
            else
                inertia.setValue(m, m, m);  // a body with no shape still needs to turn sanely
            body.setMassProps(m, inertia);
            body.updateInertiaTensor();
        }
        body.setDamping(DampingFor(rb.drag), DampingFor(rb.angularDrag));
        if (rb.useGravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(world.getGravity());
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0.f, 0.f, 0.f));
        }
        body.activate(true);
    }

    // Makes the body's compound shape from the solid colliders on its object and (re)joins the
    // world, keeping its velocity.
    void RebuildBody(BodyRecord& b) {
        Rigidbody& rb = *b.ref;
        glm::vec3 linear = rb._velocity;
        glm::vec3 angular = rb._angularVelocity;
        if (b.body) {
            linear = ToGlm(b.body->getLinearVelocity());
            angular = ToGlm(b.body->getAngularVelocity());
            world.removeRigidBody(b.body.get());
        }
        auto compound = std::make_unique<btCompoundShape>(false);
        b.parts.clear();
        float smallest = 0.f;
        for (auto& c : colliders) {
            if (c->body != &b) continue;
            btTransform local;
            local.setIdentity();
            local.setOrigin(ToBt(c->shape.center * c->scale));
            compound->addChildShape(local, c->btShape.get());
            const float extent = SmallestHalfExtent(c->shape, c->scale);
            smallest = b.parts.empty() ? extent : std::min(smallest, extent);
            b.parts.push_back(c.get());
        }
        if (!b.body) {
            btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, compound.get());
            b.body = std::make_unique<btRigidBody>(info);
            b.body->setUserPointer(&b);
            b.body->setUserIndex(kBodyTag);
        } else {
            b.body->setCollisionShape(compound.get());
        }
        b.compound = std::move(compound);  // the old one is no longer referenced

        b.kinematic = rb.isKinematic;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            body.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
        } else {
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            body.forceActivationState(ACTIVE_TAG);
        }
        ApplySettings(b);
        ApplyMaterial(b);
        // A fast ball would otherwise pass through a thin rim between two steps.
        body.setCcdMotionThreshold(smallest > 0.f ? smallest : 0.f);
        body.setCcdSweptSphereRadius(smallest * 0.9f);

        const Transform& t = rb.transform();
        b.position = t.position();
        b.rotation = t.rotation();
        body.setWorldTransform(ToBt(b.position, b.rotation));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        world.addRigidBody(&body);
        if (!b.kinematic) {
            body.setLinearVelocity(ToBt(linear));
            body.setAngularVelocity(ToBt(angular));
            body.setInterpolationLinearVelocity(body.getLinearVelocity());
            body.setInterpolationAngularVelocity(body.getAngularVelocity());
        }
        body.activate(true);
    }

    // --- per step ---

    void Prune() {
        // Components always leave through OnDisable; this only guards against a missed one.
        std::erase_if(colliders, [&](const std::unique_ptr<ColliderRecord>& r) {
            if (r->ref) return false;
            if (r->object) world.removeCollisionObject(r->object.get());
            return true;
        });
    }

    void SyncStandalonePose(ColliderRecord& r) {
        glm::vec3 position;
        glm::quat rotation;
        PoseOf(r, position, rotation);
        if (position == r.position && rotation == r.rotation) return;
        r.position = position;
        r.rotation = rotation;
        r.object->setWorldTransform(ToBt(position, rotation));
        world.updateSingleAabb(r.object.get());
        if (!r.trigger) WakeBodies();
    }

    // Takes in everything game code changed since the last step.
    void Prepare() {
        Prune();
        std::vector<BodyRecord*> rebuild;
        std::vector<std::unique_ptr<btCollisionShape>> retired;  // kept until no compound uses them
        for (size_t i = 0; i < colliders.size(); ++i) {
            ColliderRecord& r = *colliders[i];
            Collider& c = *r.ref;
            if (c.isTrigger != r.trigger) {
                Unplace(r);
                retired.push_back(std::move(r.btShape));
                TakeSnapshot(r);
                Place(r);
                continue;
            }
            const Collider::Shape shape = c.localShape();
            const glm::vec3 scale = c.transform().lossyScale();
            if (shape != r.shape || scale != r.scale) {
                r.shape = shape;
                r.scale = scale;
                retired.push_back(std::move(r.btShape));
                r.btShape = MakeShape(shape, scale);
                if (r.body) {
                    rebuild.push_back(r.body);
                } else {
                    // A new shape may need a different collision algorithm: leave and rejoin.
                    world.removeCollisionObject(r.object.get());
                    AddStandalone(r);
                    r.position = glm::vec3(std::nanf(""));  // force the pose below
                }
            }
            if (c.friction != r.friction || c.bounciness != r.bounciness) {
                r.friction = c.friction;
                r.bounciness = c.bounciness;
                if (r.object) {
                    r.object->setFriction(r.friction);
                    r.object->setRestitution(r.bounciness);
                } else if (r.body) {
                    ApplyMaterial(*r.body);
                }
            }
            if (r.object) SyncStandalonePose(r);
        }
        for (auto& bp : bodies) {
            BodyRecord& b = *bp;
            Rigidbody& rb = *b.ref;
            if (rb.isKinematic != b.kinematic) {
                rebuild.push_back(&b);
                continue;
            }
            if (rb.mass != b.mass || rb.useGravity != b.useGravity || rb.drag != b.drag ||
                rb.angularDrag != b.angularDrag)
                ApplySettings(b);
            const Transform& t = rb.transform();
            const glm::vec3 position = t.position();
            const glm::quat rotation = t.rotation();
            if (position != b.position || rotation != b.rotation) {
                b.position = position;
                b.rotation = rotation;
                b.body->setWorldTransform(ToBt(position, rotation));
                if (!b.kinematic) {
                    // Moved by game code: a teleport, not a sweep through everything between.
                    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
                    b.body->activate(true);
                }
                world.updateSingleAabb(b.body.get());
            }
        }
        // Once per body, in the order the need was found.
        for (size_t i = 0; i < rebuild.size(); ++i)
            if (std::find(rebuild.begin(), rebuild.begin() + static_cast<long>(i), rebuild[i]) ==
                rebuild.begin() + static_cast<long>(i))
                RebuildBody(*rebuild[i]);
    }

    void WriteBack() {
        for (auto& bp : bodies) {
            BodyRecord& b = *bp;
            if (b.kinematic || !b.body->isActive()) continue;
            Transform& t = b.ref->transform();
            const btTransform& pose = b.body->getWorldTransform();
            t.SetPosition(ToGlm(pose.getOrigin()));
            t.SetRotation(glm::normalize(ToGlm(pose.getRotation())));
            // Read back what the Transform holds, so rounding through a parent is not taken
            // for a move by game code.
            b.position = t.position();
            b.rotation = t.rotation();
        }
        for (auto& r : colliders)
            if (r->object) SyncStandalonePose(*r);
    }

    struct TouchCallback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* self;
        std::vector<ColliderRecord*>& touching;
        TouchCallback(const btCollisionObject* s, std::vector<ColliderRecord*>& out)
            : self(s), touching(out) {
            m_collisionFilterGroup = btBroadphaseProxy::SensorTrigger;
            m_collisionFilterMask = btBroadphaseProxy::AllFilter;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (cp.getDistance() > 0.f) return 0.f;  // near, not touching
            const bool otherIsB = a->getCollisionObject() == self;
            const btCollisionObjectWrapper* other = otherIsB ? b : a;
            const int child = other->m_index >= 0 ? other->m_index : (otherIsB ? indexB : indexA);
            if (ColliderRecord* r = Resolve(other->getCollisionObject(), child)) touching.push_back(r);
            return 0.f;
        }
    };

    struct Entry {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    std::vector<Entry> FindEntries() {
        std::vector<Entry> entries;
        std::vector<ColliderRecord*> touching;
        for (auto& tp : colliders) {
            ColliderRecord& t = *tp;
            if (!t.trigger || !t.object) continue;
            touching.clear();
            TouchCallback callback(t.object.get(), touching);
            world.contactTest(t.object.get(), callback);
            const bool triggerMoves = BodyOn(t.ref->gameObject()) != nullptr;
            std::erase_if(touching, [&](ColliderRecord* r) {
                return r->trigger || r == &t || (!triggerMoves && !r->body);
            });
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
                if (!wasInside) entries.push_back({t.ref, r->ref});
            }
            t.inside = std::move(now);
        }
        return entries;
    }

    static void Deliver(SceneObject& object, const Ref<Collider>& argument) {
        // Hooks may add or remove components: walk a snapshot, checking each one still exists.
        std::vector<Ref<Behaviour>> receivers;
        for (const auto& c : object.components()) receivers.emplace_back(c.get());
        for (auto& ref : receivers) {
            Behaviour* b = ref.Get();
            Collider* arg = argument.Get();
            if (!arg) return;
            if (b && b->lifecycle().awoken && b->isActiveAndEnabled()) b->OnTriggerEnter(*arg);
        }
    }

    void DispatchEntries(const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            // An earlier hook of this step may have taken either collider out of the world.
            if (!e.trigger || !e.other || !e.trigger->inWorld() || !e.other->inWorld()) continue;
            Deliver(e.trigger->gameObject(), e.other);
            if (!e.trigger || !e.other) continue;
            Deliver(e.other->gameObject(), e.trigger);
        }
    }

    void Clear() {
        for (auto& r : colliders) {
            if (r->object) world.removeCollisionObject(r->object.get());
            if (Collider* c = r->ref.Get()) c->_world = nullptr;
        }
        for (auto& b : bodies) {
            if (b->body) world.removeRigidBody(b->body.get());
            if (Rigidbody* rb = b->ref.Get()) {
                rb->_velocity = ToGlm(b->body->getLinearVelocity());
                rb->_angularVelocity = ToGlm(b->body->getAngularVelocity());
                rb->_world = nullptr;
            }
        }
        for (auto& a : areas)
            if (BoxCollider2D* area = a.Get()) area->_world = nullptr;
        colliders.clear();
        bodies.clear();
        areas.clear();
    }
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    _impl->Clear();
}

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) {
    return engine.Service<PhysicsWorld>();
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    if (fixedDeltaTime <= 0.f) return;
    _impl->Prepare();
    // maxSubSteps 0: exactly one step of the given length, no interpolation.
    _impl->world.stepSimulation(fixedDeltaTime, 0);
    _impl->WriteBack();
    _impl->DispatchEntries(_impl->FindEntries());
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(_impl->world.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& value) {
    _impl->world.setGravity(ToBt(value));
    for (auto& b : _impl->bodies)
        if (b->useGravity) b->body->activate(true);
}

namespace {
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    int child = -1;
    bool hitTriggers = true;
    RayCallback(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), hitTriggers(triggers) {
        m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter | kQueryFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return hitTriggers || object->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet only reports hits nearer than the best so far, so the last one is the nearest.
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, bool hitTriggers) {
    if (glm::dot(direction, direction) <= 0.f || !(maxDistance > 0.f)) return std::nullopt;
    _impl->Prepare();
    const float length = std::min(maxDistance, kLongestRay);
    const glm::vec3 end = origin + glm::normalize(direction) * length;
    RayCallback callback(ToBt(origin), ToBt(end), hitTriggers);
    _impl->world.rayTest(ToBt(origin), ToBt(end), callback);
    if (!callback.hasHit()) return std::nullopt;
    ColliderRecord* r = Impl::Resolve(callback.m_collisionObject, callback.child);
    if (!r || !r->ref) return std::nullopt;
    RaycastHit hit;
    hit.collider = r->ref;
    hit.object = Ref<SceneObject>(&r->ref->gameObject());
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = ToGlm(callback.m_hitNormalWorld);
    hit.distance = callback.m_closestHitFraction * length;
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::PointerRaycast(const glm::vec3& origin, const glm::vec3& direction,
                                                       float maxDistance) {
    std::optional<RaycastHit> best = Raycast(origin, direction, maxDistance, true);
    if (glm::dot(direction, direction) <= 0.f) return best;
    const glm::vec3 d = glm::normalize(direction);
    for (auto& ref : _impl->areas) {
        BoxCollider2D* area = ref.Get();
        if (!area || !area->isActiveAndEnabled()) continue;
        const std::optional<float> t = area->IntersectRay(origin, d);
        if (!t || *t > maxDistance || (best && *t >= best->distance)) continue;
        RaycastHit hit;
        hit.object = Ref<SceneObject>(&area->gameObject());
        hit.point = origin + d * *t;
        hit.normal = area->transform().rotation() * glm::vec3(0.f, 0.f, -1.f);
        hit.distance = *t;
        best = hit;
    }
    return best;
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(_impl->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(_impl->bodies.size());
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._world == this) return;
    if (collider._world) collider._world->Remove(collider);
    auto record = std::make_unique<ColliderRecord>();
    record->ref = Ref<Collider>(&collider);
    record->key = &collider;
    ColliderRecord& r = *record;
    _impl->colliders.push_back(std::move(record));
    _impl->TakeSnapshot(r);
    _impl->Place(r);
    collider._world = this;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._world != this) return;
    collider._world = nullptr;
    auto& list = _impl->colliders;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->key == &collider; });
    if (it == list.end()) return;
    _impl->Unplace(**it);
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->key == &collider; }));
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body._world == this) return;
    if (body._world) body._world->Remove(body);
    auto record = std::make_unique<BodyRecord>();
    record->ref = Ref<Rigidbody>(&body);
    record->key = &body;
    BodyRecord& b = *record;
    _impl->bodies.push_back(std::move(record));
    // Solid colliders already on the object stop being static and become the body's shape.
    for (auto& c : _impl->colliders) {
        if (c->trigger || !c->ref || &c->ref->gameObject() != &body.gameObject() || c->body) continue;
        if (c->object) {
            _impl->world.removeCollisionObject(c->object.get());
            c->object.reset();
        }
        c->body = &b;
    }
    body._world = this;
    _impl->RebuildBody(b);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body._world != this) return;
    auto& list = _impl->bodies;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->key == &body; });
    body._world = nullptr;
    if (it == list.end()) return;
    BodyRecord& b = **it;
    body._velocity = ToGlm(b.body->getLinearVelocity());
    body._angularVelocity = ToGlm(b.body->getAngularVelocity());
    _impl->world.removeRigidBody(b.body.get());
    std::vector<ColliderRecord*> parts = b.parts;
    for (ColliderRecord* c : parts) c->body = nullptr;
    list.erase(it);
    // Its colliders stay where the body left them, as static colliders.
    for (ColliderRecord* c : parts) _impl->Place(*c);
}

void PhysicsWorld::Add(BoxCollider2D& area) {
    if (area._world == this) return;
    _impl->areas.emplace_back(&area);
    area._world = this;
}

void PhysicsWorld::Remove(BoxCollider2D& area) {
    if (area._world != this) return;
    area._world = nullptr;
    std::erase_if(_impl->areas, [&](const Ref<BoxCollider2D>& a) { return !a || a.Get() == &area; });
}

glm::vec3 PhysicsWorld::VelocityOf(const Rigidbody& body) const {
    const BodyRecord* b = _impl->Find(body);
    return b ? ToGlm(b->body->getLinearVelocity()) : body._velocity;
}

void PhysicsWorld::SetVelocityOf(Rigidbody& body, const glm::vec3& value) {
    if (BodyRecord* b = _impl->Find(body)) {
        b->body->setLinearVelocity(ToBt(value));
        b->body->activate(true);
    }
}

glm::vec3 PhysicsWorld::AngularVelocityOf(const Rigidbody& body) const {
    const BodyRecord* b = _impl->Find(body);
    return b ? ToGlm(b->body->getAngularVelocity()) : body._angularVelocity;
}

void PhysicsWorld::SetAngularVelocityOf(Rigidbody& body, const glm::vec3& value) {
    if (BodyRecord* b = _impl->Find(body)) {
        b->body->setAngularVelocity(ToBt(value));
        b->body->activate(true);
    }
}

void PhysicsWorld::AddForceTo(Rigidbody& body, const glm::vec3& force, ForceMode mode) {
    BodyRecord* b = _impl->Find(body);
    if (!b || b->kinematic) return;
    btRigidBody& rb = *b->body;
    switch (mode) {
        case ForceMode::Force:
            rb.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            rb.applyCentralForce(ToBt(force) / rb.getInvMass());
            break;
        case ForceMode::Impulse:
            rb.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(force));
            break;
    }
    rb.activate(true);
}

void PhysicsWorld::WakeUp(Rigidbody& body) {
    if (BodyRecord* b = _impl->Find(body)) b->body->activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    const BodyRecord* b = _impl->Find(body);
    return b && !b->kinematic && b->body->getActivationState() == ISLAND_SLEEPING;
}
