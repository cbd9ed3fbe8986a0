#include "platform/physics/Collider.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

Collider::~Collider() {
    // The engine disables a collider before destroying it; this covers a world that was never told.
    if (_world) _world->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

const std::string& Collider::tag() const {
    return gameObject().tag;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(gameObject().scene().engine())) world->Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
}
