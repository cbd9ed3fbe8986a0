/*
 * Ties each object's shared liveness record to its lifetime and numbers objects.
 */
#include "platform/engine/Object.h"

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<ObjectLife>()), _instanceId(nextInstanceId++) {
    _life->target = this;
}

Object::~Object() {
    _life->target = nullptr;
}
