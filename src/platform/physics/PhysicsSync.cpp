/*
 * Keeps a Bullet world in step with the Collider and Rigidbody components. Join and Leave add and
 * drop records; a solid collider becomes part of the compound shape of the body on its own object,
 * while other colliders get a collision object of their own. Prepare compares the components with
 * the values last taken in and passes the differences to Bullet; WriteBack carries simulated poses
 * to the Transforms, so the step belongs between the two. Bullet objects point back at their
 * records, which therefore live in unique_ptrs and keep their address.
 */
#include "platform/physics/PhysicsSync.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/physics/BulletMath.h"

using BulletMath::ToBt;
using BulletMath::ToGlm;

namespace {

// Tags in btCollisionObject::userIndex saying what its user pointer is.
constexpr int kStandaloneTag = 1;
constexpr int kBodyTag = 2;
// Floor for shape sizes and also for masses, as Bullet takes a mass of 0 to mean static.
constexpr float kSmallestExtent = 1.0e-4f;

// Drag d per second as Bullet's per-step damping factor: v *= (1 - damping)^dt = e^(-d dt).
btScalar DampingFor(float drag) {
    // With a drag of 1 the factor is 1 - 0.368 = 0.632, which leaves e^(-1/60), about 0.983, of
    // the speed after a step of 1/60 s. Negative drag counts as 0.
    return btScalar(1) - std::exp(-std::max(0.f, drag));
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape, const glm::vec3& worldScale) {
    const glm::vec3 s = glm::abs(worldScale);
    if (shape.kind == Collider::Shape::Kind::Sphere) {
        // A Bullet sphere has one radius, so the largest axis scale wins: radius 0.5 at scale (1,
        // 2, 3) gives 1.5.
        const float largest = std::max({s.x, s.y, s.z});
        return std::make_unique<btSphereShape>(std::max(kSmallestExtent, std::abs(shape.size.x) * largest));
    }
    // An edge length of 1 on each axis at scale (2, 1, 0.1) gives half extents (1, 0.5, 0.05) and
    // so a margin of 0.01 instead of 0.04.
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

// The scale is already built into the shape, so only the centre offset is scaled here: centre (1,
// 0, 0) at scale 2 on an unturned object at x = 5 ends up at x = 7.
void PoseOf(const ColliderRecord& r, glm::vec3& position, glm::quat& rotation) {
    const Transform& t = r.ref->transform();
    rotation = t.rotation();
    position = t.position() + rotation * (r.shape.center * r.scale);
}

}  // namespace

PhysicsSync::PhysicsSync(btDiscreteDynamicsWorld& world) : _world(world) {}

PhysicsSync::~PhysicsSync() {
    Clear();
}

BodyRecord* PhysicsSync::Find(const Rigidbody& b) const {
    for (auto& r : _bodies)
        if (r->key == &b) return r.get();
    return nullptr;
}

BodyRecord* PhysicsSync::BodyOn(const SceneObject& object) const {
    for (auto& r : _bodies)
        if (r->ref && &r->ref->gameObject() == &object) return r.get();
    return nullptr;
}

// Turns a Bullet object back into a collider. For a body the child index picks the part; an index
// out of range is accepted only when the body has a single part, as otherwise the choice would be
// ambiguous.
ColliderRecord* PhysicsSync::Resolve(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kStandaloneTag)
        return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    auto* body = static_cast<BodyRecord*>(object->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(body->parts.size()))
        return body->parts[static_cast<size_t>(childIndex)];
    return body->parts.size() == 1 ? body->parts.front() : nullptr;
}

// --- joining and leaving ---

void PhysicsSync::Join(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->ref = Ref<Collider>(&collider);
    record->key = &collider;
    ColliderRecord& r = *record;
    // Listed before Place, because RebuildBody finds a body's parts by scanning this list.
    _colliders.push_back(std::move(record));
    TakeSnapshot(r);
    Place(r);
}

void PhysicsSync::Leave(Collider& collider) {
    auto it = std::find_if(_colliders.begin(), _colliders.end(),
                           [&](const auto& r) { return r->key == &collider; });
    if (it == _colliders.end()) return;
    // Unplace rebuilds any compound without this collider's shape; only then may the record, which
    // owns the shape, be erased.
    Unplace(**it);
    _colliders.erase(std::find_if(_colliders.begin(), _colliders.end(),
                                  [&](const auto& r) { return r->key == &collider; }));
}

// Solid colliders on the object that stood alone give up their own collision object and become
// parts of this body; triggers keep theirs. The links must be set before RebuildBody, which
// gathers the parts by them.
void PhysicsSync::Join(Rigidbody& body) {
    auto record = std::make_unique<BodyRecord>();
    record->ref = Ref<Rigidbody>(&body);
    record->key = &body;
    BodyRecord& b = *record;
    _bodies.push_back(std::move(record));
    for (auto& c : _colliders) {
        if (c->trigger || !c->ref || &c->ref->gameObject() != &body.gameObject() || c->body) continue;
        if (c->object) {
            _world.removeCollisionObject(c->object.get());
            c->object.reset();
        }
        c->body = &b;
    }
    RebuildBody(b);
}

void PhysicsSync::Leave(Rigidbody& body) {
    auto it = std::find_if(_bodies.begin(), _bodies.end(), [&](const auto& r) { return r->key == &body; });
    if (it == _bodies.end()) return;
    BodyRecord& b = **it;
    body._velocity = ToGlm(b.body->getLinearVelocity());
    body._angularVelocity = ToGlm(b.body->getAngularVelocity());
    _world.removeRigidBody(b.body.get());
    // Copied because erasing the record destroys b. The erase comes before Place so that BodyOn no
    // longer finds this body and the colliders can stand alone again.
    std::vector<ColliderRecord*> parts = b.parts;
    for (ColliderRecord* c : parts) c->body = nullptr;
    _bodies.erase(it);
    for (ColliderRecord* c : parts) Place(*c);
}

// Objects leave the Bullet world before the records that own them are freed. Clearing a collider's
// world pointer keeps its destructor from calling back into the world.
void PhysicsSync::Clear() {
    for (auto& r : _colliders) {
        if (r->object) _world.removeCollisionObject(r->object.get());
        if (Collider* c = r->ref.Get()) c->_world = nullptr;
    }
    for (auto& b : _bodies) {
        if (b->body) _world.removeRigidBody(b->body.get());
        if (Rigidbody* rb = b->ref.Get()) {
            rb->_velocity = ToGlm(b->body->getLinearVelocity());
            rb->_angularVelocity = ToGlm(b->body->getAngularVelocity());
            rb->_world = nullptr;
        }
    }
    _colliders.clear();
    _bodies.clear();
}

// --- standalone colliders ---

void PhysicsSync::TakeSnapshot(ColliderRecord& r) {
    // Replaces btShape and so frees the old one, which must not be in use any more; Prepare moves
    // it aside first.
    Collider& c = *r.ref;
    r.shape = c.localShape();
    r.scale = c.transform().lossyScale();
    r.trigger = c.isTrigger;
    r.friction = c.friction;
    r.bounciness = c.bounciness;
    r.btShape = MakeShape(r.shape, r.scale);
    r.pose.Reset();
}

void PhysicsSync::AddStandalone(ColliderRecord& r) {
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.btShape.get());
    if (r.trigger) {
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        _world.addCollisionObject(&o, btBroadphaseProxy::SensorTrigger, kQueryFilter);
    } else {
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Static shapes need no testing against each other, so the XOR takes the static bit out of
        // the mask.
        _world.addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    // Its bounds stay as added until SyncStandalonePose moves it.
    o.setActivationState(ISLAND_SLEEPING);
}

// A solid collider joins the body on its own object if there is one, and otherwise gets a static
// object. A trigger stands alone even on an object with a body.
void PhysicsSync::Place(ColliderRecord& r) {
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
    r.pose.Reset();
    // Must precede AddStandalone, as Bullet works out the broadphase bounds from this pose on
    // adding.
    r.object->setWorldTransform(ToBt(r.position, r.rotation));
    AddStandalone(r);
}

// A sleeping body does not notice the floor going from under it; wake them all (a level has
// few) when a static collider moves or leaves.
void PhysicsSync::WakeBodies() {
    for (auto& b : _bodies)
        if (b->body && !b->kinematic) b->body->activate(true);
}

void PhysicsSync::Unplace(ColliderRecord& r) {
    if (r.object) {
        _world.removeCollisionObject(r.object.get());
        r.object.reset();
        if (!r.trigger) WakeBodies();
    }
    if (BodyRecord* b = r.body) {
        // Cleared first, since RebuildBody takes in the colliders that still point at the body.
        r.body = nullptr;
        RebuildBody(*b);
    }
    r.inside.clear();
    for (auto& other : _colliders)
        std::erase_if(other->inside, [&](const Ref<Collider>& c) { return c.Get() == r.key || !c; });
}

void PhysicsSync::SyncStandalonePose(ColliderRecord& r) {
    glm::vec3 position;
    glm::quat rotation;
    PoseOf(r, position, rotation);
    // Without this exit a static collider whose Transform chain changed but whose pose did not
    // would wake the bodies for nothing. A NaN position compares unequal and so gets past it.
    if (position == r.position && rotation == r.rotation) return;
    r.position = position;
    r.rotation = rotation;
    r.object->setWorldTransform(ToBt(position, rotation));
    _world.updateSingleAabb(r.object.get());
    if (!r.trigger) WakeBodies();
}

// --- bodies ---

void PhysicsSync::ApplyMaterial(BodyRecord& b) {
    // Bullet keeps one friction and one restitution per collision object, so the first part speaks
    // for the whole compound. With no parts the values are Collider's defaults.
    const ColliderRecord* first = b.parts.empty() ? nullptr : b.parts.front();
    b.body->setFriction(first ? first->friction : 0.6f);
    b.body->setRestitution(first ? first->bounciness : 0.f);
}

// Needs b.kinematic, the parts and the compound to be current. The values are copied to the record
// so that Prepare can spot the next change.
void PhysicsSync::ApplySettings(BodyRecord& b) {
    Rigidbody& rb = *b.ref;
    btRigidBody& body = *b.body;
    b.mass = rb.mass;
    b.useGravity = rb.useGravity;
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    if (!b.kinematic) {
        const btScalar m = std::max(kSmallestExtent, rb.mass);
        btVector3 inertia(0.f, 0.f, 0.f);
        // A single shape works out its own inertia, whereas a compound estimates it from its
        // bounding box.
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
        body.setGravity(_world.getGravity());
    } else {
        // Without this flag addRigidBody would give the body the world's gravity again.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.f, 0.f, 0.f));
    }
    body.activate(true);
}

// Makes the body's compound shape from the solid colliders on its object and (re)joins the
// world, keeping its velocity.
void PhysicsSync::RebuildBody(BodyRecord& b) {
    Rigidbody& rb = *b.ref;
    // These serve a body built for the first time; an existing one is asked for its current
    // velocities below.
    glm::vec3 linear = rb._velocity;
    glm::vec3 angular = rb._angularVelocity;
    if (b.body) {
        linear = ToGlm(b.body->getLinearVelocity());
        angular = ToGlm(b.body->getAngularVelocity());
        // The body leaves the world because Bullet picks its collision group on adding, and the
        // kinematic flag that decides it may change below.
        _world.removeRigidBody(b.body.get());
    }
    auto compound = std::make_unique<btCompoundShape>(false);
    b.parts.clear();
    float smallest = 0.f;
    for (auto& c : _colliders) {
        if (c->body != &b) continue;
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBt(c->shape.center * c->scale));
        compound->addChildShape(local, c->btShape.get());
        const float extent = SmallestHalfExtent(c->shape, c->scale);
        smallest = b.parts.empty() ? extent : std::min(smallest, extent);
        // Pushed in step with addChildShape, so the index here equals the compound's child index,
        // which Resolve relies on.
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
        // setActivationState does not lead out of DISABLE_DEACTIVATION, so a body that was
        // kinematic needs the forced call.
        body.forceActivationState(ACTIVE_TAG);
    }
    ApplySettings(b);
    ApplyMaterial(b);
    // A fast ball would otherwise pass through a thin rim between two steps.
    body.setCcdMotionThreshold(smallest > 0.f ? smallest : 0.f);
    // Parts with half extents 0.5 and 0.2 give a threshold of 0.2 and a swept radius of 0.18; a
    // threshold of 0 leaves the sweep off.
    body.setCcdSweptSphereRadius(smallest * 0.9f);

    const Transform& t = rb.transform();
    // The Transform decides the pose on a rebuild, and recording it keeps Prepare from taking it
    // for a move.
    b.position = t.position();
    b.rotation = t.rotation();
    body.setWorldTransform(ToBt(b.position, b.rotation));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    _world.addRigidBody(&body);
    if (!b.kinematic) {
        body.setLinearVelocity(ToBt(linear));
        body.setAngularVelocity(ToBt(angular));
        body.setInterpolationLinearVelocity(body.getLinearVelocity());
        body.setInterpolationAngularVelocity(body.getAngularVelocity());
    }
    body.activate(true);
}

// --- per step ---

void PhysicsSync::Prune() {
    // Components always leave through OnDisable; this only guards against a missed one.
    std::erase_if(_colliders, [&](const std::unique_ptr<ColliderRecord>& r) {
        if (r->ref) return false;
        if (r->object) _world.removeCollisionObject(r->object.get());
        return true;
    });
}

// Colliders are compared first, then bodies. Most rebuilds wait until the end, when the new shapes
// are in place; a trigger switch is carried out at once, since triggers and solid colliders use
// different kinds of Bullet object.
void PhysicsSync::Prepare() {
    Prune();
    std::vector<BodyRecord*> rebuild;
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // kept until no compound uses them
    for (size_t i = 0; i < _colliders.size(); ++i) {
        ColliderRecord& r = *_colliders[i];
        Collider& c = *r.ref;
        if (c.isTrigger != r.trigger) {
            Unplace(r);
            retired.push_back(std::move(r.btShape));
            TakeSnapshot(r);
            Place(r);
            continue;
        }
        // An unchanged Transform chain gives the scale and pose already taken in.
        const bool moved = r.pose.Refresh(c.transform());
        const Collider::Shape shape = c.localShape();
        const glm::vec3 scale = moved ? c.transform().lossyScale() : r.scale;
        bool reshaped = false;
        if (shape != r.shape || scale != r.scale) {
            reshaped = true;
            r.shape = shape;
            r.scale = scale;
            retired.push_back(std::move(r.btShape));
            r.btShape = MakeShape(shape, scale);
            if (r.body) {
                // Put off so that several changed parts cost one rebuild; until then the compound
                // still points at the retired shapes.
                rebuild.push_back(r.body);
            } else {
                // A new shape may need a different collision algorithm: leave and rejoin.
                _world.removeCollisionObject(r.object.get());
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
        if (r.object && (moved || reshaped)) SyncStandalonePose(r);
    }
    for (auto& bp : _bodies) {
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
        // Exact comparison works because RebuildBody and WriteBack store the very values the
        // Transform returned.
        if (position != b.position || rotation != b.rotation) {
            b.position = position;
            b.rotation = rotation;
            b.body->setWorldTransform(ToBt(position, rotation));
            // For a kinematic body the interpolation pose stays behind, and Bullet derives the
            // body's velocity from the difference.
            if (!b.kinematic) {
                // Moved by game code: a teleport, not a sweep through everything between.
                b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
                b.body->activate(true);
            }
            _world.updateSingleAabb(b.body.get());
        }
    }
    // Once per body, in the order the need was found.
    for (size_t i = 0; i < rebuild.size(); ++i)
        if (std::find(rebuild.begin(), rebuild.begin() + static_cast<long>(i), rebuild[i]) ==
            rebuild.begin() + static_cast<long>(i))
            RebuildBody(*rebuild[i]);
}

void PhysicsSync::WriteBack() {
    bool moved = false;
    for (auto& bp : _bodies) {
        BodyRecord& b = *bp;
        // Sleeping bodies have not moved and kinematic ones are led by their Transform, so neither
        // has a pose to write.
        if (b.kinematic || !b.body->isActive()) continue;
        Transform& t = b.ref->transform();
        const btTransform& pose = b.body->getWorldTransform();
        t.SetPosition(ToGlm(pose.getOrigin()));
        t.SetRotation(glm::normalize(ToGlm(pose.getRotation())));
        // Read back what the Transform holds, so rounding through a parent is not taken for a
        // move by game code.
        b.position = t.position();
        b.rotation = t.rotation();
        moved = true;
    }
    // Only colliders below a body that just moved can have moved since Prepare. Their chain is
    // left as Prepare saw it, so the next Prepare takes in their new scale too.
    if (!moved) return;
    // This covers triggers on the body's own object as well, as they are not part of its compound.
    for (auto& r : _colliders)
        if (r->object && !r->pose.Matches(r->ref->transform())) SyncStandalonePose(*r);
}
