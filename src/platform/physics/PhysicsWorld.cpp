/*
 * Puts a Bullet world behind the engine's component interface. Components join and leave through
 * Add and Remove, which keep each one's `_world` pointer in agreement with the lists here. Each
 * FixedStep takes in component changes, steps Bullet, writes poses back and then delivers trigger
 * entries, in that order. Raycasts take in pending changes too, so they see objects moved since
 * the last step. 2D hit areas never enter Bullet: PointerRaycast tests them one by one against the
 * nearest collider hit. The velocity and force calls look up the body's record and act on its
 * Bullet body directly.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSync.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerTracker.h"

using BulletMath::ToBt;
using BulletMath::ToGlm;

namespace {

// A ray of "infinite" length still needs an end point for Bullet.
constexpr float kLongestRay = 1.0e5f;

// Materials combine by averaging, as game editors do, so a bouncy ball bounces on a dull floor.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    // Restitutions 0.8 and 0.2 give 0.5 here, where Bullet's own rule, the product, would give
    // 0.16.
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Because of the average, a surface with friction 0 still grips: against 1.0 the pair gets
    // 0.5, while a product would give 0.
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

}  // namespace

// Bullet's world and the two halves of a step around it: the components taken in and written
// back (PhysicsSync), and the trigger entries found and delivered (TriggerTracker).
struct PhysicsWorld::Impl {
    // Bullet's default pools hold 4096 contact manifolds and collision algorithms, 4.4 MB
    // written at once. A court's pairs (the rim is a ring of spheres) fit in 512 of each, which
    // steps as fast; a full pool falls back to the heap.
    static btDefaultCollisionConstructionInfo Pools() {
        // Static, since it runs in the initialiser of the first member, before the rest of Impl
        // exists. Everything but the two pool sizes keeps Bullet's default.
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    // Declaration order matters from here to `triggers`: each member is built from ones above it,
    // and destruction runs in reverse, so the sync goes before the Bullet world and the world
    // before its solver, broadphase and dispatcher.
    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PhysicsSync sync{world};
    TriggerTracker triggers{sync};
    std::vector<Ref<BoxCollider2D>> areas;  // registration order

    Impl() {
        world.setGravity(btVector3(0.f, -9.81f, 0.f));
        // Makes Bullet process overlapping pairs in sorted order, so contact results do not hang
        // on the order in which the pair cache happens to hold them.
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        // Only what moves gets its bounds recomputed each step: the colliders without a body
        // sleep from the start and are refreshed where they are placed or moved (PhysicsSync).
        world.setForceUpdateAllAabbs(false);
        // These two are globals of Bullet, shared by every Bullet world in the process, not
        // settings of this one. Building a second PhysicsWorld just stores the same functions
        // again.
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
        gCalculateCombinedFrictionCallback = &AverageFriction;
    }

    void Clear() {
        sync.Clear();
        // An area holds a plain pointer back to the world, so it is reset here before the list is
        // dropped. The Ref gives null for an area that no longer exists, which is skipped.
        for (auto& a : areas)
            if (BoxCollider2D* area = a.Get()) area->_world = nullptr;
        areas.clear();
    }
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Must run while Impl is still whole: the sync takes its objects out of a live Bullet world,
    // and components that outlive this one are not left pointing at it.
    _impl->Clear();
}

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) {
    return engine.Service<PhysicsWorld>();
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // A zero or negative step skips everything, intake and trigger entries included; pending
    // changes wait for the next step or raycast.
    if (fixedDeltaTime <= 0.f) return;
    _impl->sync.Prepare();
    // maxSubSteps 0: exactly one step of the given length, no interpolation.
    _impl->world.stepSimulation(fixedDeltaTime, 0);
    // Poses go back before trigger entries are delivered, so behaviours called from the trigger
    // step read Transforms that match the step just made.
    _impl->sync.WriteBack();
    _impl->triggers.Step();
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(_impl->world.getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& value) {
    _impl->world.setGravity(ToBt(value));
    for (auto& b : _impl->sync.bodies())
        if (b->useGravity) b->body->activate(true);
}

namespace {
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    // Index of the part hit inside a compound shape, or -1 when the hit object is a single shape.
    // PhysicsSync::Resolve needs it to tell apart the colliders that share one body.
    int child = -1;
    bool hitTriggers = true;
    RayCallback(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), hitTriggers(triggers) {
        // Bullet checks the filters both ways: the ray's mask against the object's group, and the
        // object's mask against the ray's group. The query bit is what lets triggers accept the
        // ray; the default bit does it for ordinary objects.
        m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter | PhysicsSync::kQueryFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Triggers are recognised by having no contact response. Rejecting them here, before any
        // shape is tested, lets the ray go on to a solid collider behind one.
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
    // A zero direction cannot be normalised. The distance test is written negated so that NaN is
    // rejected along with zero and negative values.
    if (glm::dot(direction, direction) <= 0.f || !(maxDistance > 0.f)) return std::nullopt;
    _impl->sync.Prepare();
    const float length = std::min(maxDistance, kLongestRay);
    const glm::vec3 end = origin + glm::normalize(direction) * length;
    RayCallback callback(ToBt(origin), ToBt(end), hitTriggers);
    _impl->world.rayTest(ToBt(origin), ToBt(end), callback);
    if (!callback.hasHit()) return std::nullopt;
    ColliderRecord* r = PhysicsSync::Resolve(callback.m_collisionObject, callback.child);
    if (!r || !r->ref) return std::nullopt;
    RaycastHit hit;
    hit.collider = r->ref;
    hit.object = Ref<SceneObject>(&r->ref->gameObject());
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = ToGlm(callback.m_hitNormalWorld);
    // The fraction is relative to the clamped ray, not to maxDistance: with length 20, a hit at
    // fraction 0.25 is 5 away. An infinite maxDistance is measured against kLongestRay.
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
        // Only a strictly nearer area replaces the best hit. With a collider at 5, an area at 5
        // loses; of two areas at 3, the one registered first wins. The limit is maxDistance
        // itself, without the kLongestRay cap that colliders get.
        if (!t || *t > maxDistance || (best && *t >= best->distance)) continue;
        // A fresh hit, so `collider` stays unset and nothing from the collider hit it replaces is
        // carried over.
        RaycastHit hit;
        hit.object = Ref<SceneObject>(&area->gameObject());
        hit.point = origin + d * *t;
        // The area's local -z axis turned into world space: (0, 0, -1) when unrotated, (0, 0, 1)
        // after a half turn about y.
        hit.normal = area->transform().rotation() * glm::vec3(0.f, 0.f, -1.f);
        hit.distance = *t;
        best = hit;
    }
    return best;
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(_impl->sync.colliders().size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(_impl->sync.bodies().size());
}

void PhysicsWorld::Add(Collider& collider) {
    // Adding twice changes nothing, and a collider from another world leaves that one first, so it
    // is never registered in two at once.
    if (collider._world == this) return;
    if (collider._world) collider._world->Remove(collider);
    _impl->sync.Join(collider);
    collider._world = this;
}

void PhysicsWorld::Remove(Collider& collider) {
    // Makes a repeated removal, or one for a collider of another world, do nothing.
    if (collider._world != this) return;
    collider._world = nullptr;
    _impl->sync.Leave(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body._world == this) return;
    if (body._world) body._world->Remove(body);
    body._world = this;
    _impl->sync.Join(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body._world != this) return;
    body._world = nullptr;
    _impl->sync.Leave(body);
}

void PhysicsWorld::Add(BoxCollider2D& area) {
    if (area._world == this) return;
    _impl->areas.emplace_back(&area);
    area._world = this;
}

void PhysicsWorld::Remove(BoxCollider2D& area) {
    if (area._world != this) return;
    area._world = nullptr;
    // Also sweeps out entries whose component is gone.
    std::erase_if(_impl->areas, [&](const Ref<BoxCollider2D>& a) { return !a || a.Get() == &area; });
}

glm::vec3 PhysicsWorld::VelocityOf(const Rigidbody& body) const {
    const BodyRecord* b = _impl->sync.Find(body);
    // While the body is in the world Bullet holds the current velocity; outside it, the value kept
    // on the component answers.
    return b ? ToGlm(b->body->getLinearVelocity()) : body._velocity;
}

void PhysicsWorld::SetVelocityOf(Rigidbody& body, const glm::vec3& value) {
    if (BodyRecord* b = _impl->sync.Find(body)) {
        b->body->setLinearVelocity(ToBt(value));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect.
        b->body->activate(true);
    }
}

glm::vec3 PhysicsWorld::AngularVelocityOf(const Rigidbody& body) const {
    const BodyRecord* b = _impl->sync.Find(body);
    return b ? ToGlm(b->body->getAngularVelocity()) : body._angularVelocity;
}

void PhysicsWorld::SetAngularVelocityOf(Rigidbody& body, const glm::vec3& value) {
    if (BodyRecord* b = _impl->sync.Find(body)) {
        b->body->setAngularVelocity(ToBt(value));
        b->body->activate(true);
    }
}

void PhysicsWorld::AddForceTo(Rigidbody& body, const glm::vec3& force, ForceMode mode) {
    BodyRecord* b = _impl->sync.Find(body);
    // Kinematic bodies follow their Transforms, so forces do not apply to them. Leaving here also
    // keeps a zero inverse mass out of the division in the Acceleration case.
    if (!b || b->kinematic) return;
    btRigidBody& rb = *b->body;
    // Force and Acceleration build up until the next step uses and clears them; Impulse and
    // VelocityChange alter the velocity at once. For mass 2, a value of 10 and a step of 0.02,
    // damping aside, the speed gained is 0.1 for Force, 0.2 for Acceleration, 5 for Impulse and 10
    // for VelocityChange.
    switch (mode) {
        case ForceMode::Force:
            rb.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Dividing by the inverse mass multiplies by the mass, which the step divides out
            // again: 10 / 0.5 gives a force of 20 for mass 2.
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
    // Activation also resets Bullet's sleep timer, so the body must stay slow for the full time
    // again before it can sleep.
    if (BodyRecord* b = _impl->sync.Find(body)) b->body->activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) const {
    const BodyRecord* b = _impl->sync.Find(body);
    // False for a body outside the world and for a kinematic one. A body that Bullet merely marks
    // as ready to sleep still counts as awake.
    return b && !b->kinematic && b->body->getActivationState() == ISLAND_SLEEPING;
}
