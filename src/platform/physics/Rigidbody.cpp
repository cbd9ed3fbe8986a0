/*
 * Forwards to the PhysicsWorld the body has joined, and falls back on the velocities held here
 * while there is none.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

Rigidbody::~Rigidbody() {
    // The world must let go of the body before its memory does.
    if (_world) _world->Remove(*this);
}

glm::vec3 Rigidbody::velocity() const {
    return _world ? _world->VelocityOf(*this) : _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    // Stored even while in a world, so the value is there if the world has no record for this
    // body.
    _velocity = value;
    if (_world) _world->SetVelocityOf(*this, value);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return _world ? _world->AngularVelocityOf(*this) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    _angularVelocity = value;
    if (_world) _world->SetAngularVelocityOf(*this, value);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_world) _world->AddForceTo(*this, force, mode);
}

void Rigidbody::WakeUp() {
    if (_world) _world->WakeUp(*this);
}

bool Rigidbody::IsSleeping() const {
    return _world && _world->IsSleeping(*this);
}

void Rigidbody::OnEnable() {
    // In an engine without a PhysicsWorld the body simply stays outside.
    if (PhysicsWorld* world = PhysicsWorld::Of(gameObject().scene().engine())) world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Remove(*this);
}
