/*
 * Detects whether a world pose could have changed by walking from a Transform up to its root and
 * comparing each level with a stored copy. Refresh stores the chain leaf first, the order in which
 * Matches reads it.
 */
#include "platform/physics/PoseCache.h"

#include <cstring>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {
const Transform* ParentOf(const Transform& t) {
    const SceneObject* parent = t.sceneObject().parent();
    return parent ? &parent->transform() : nullptr;
}

// Stricter than ==: 0.0 and -0.0 count as different, while a NaN matches itself.
bool SameBits(const void* a, const void* b, size_t size) {
    return std::memcmp(a, b, size) == 0;
}
}  // namespace

bool PoseCache::Matches(const Transform& transform) const {
    if (!_valid) return false;
    size_t i = 0;
    for (const Transform* t = &transform; t; t = ParentOf(*t), ++i) {
        // The chain has grown since it was stored, for example from two levels to three.
        if (i == _chain.size()) return false;
        const Link& link = _chain[i];
        // The stored pointer is only compared, never dereferenced, so it may belong to a Transform
        // that is gone.
        if (link.transform != t || !SameBits(&link.position, &t->localPosition, sizeof(glm::vec3)) ||
            !SameBits(&link.rotation, &t->localRotation, sizeof(glm::quat)) ||
            !SameBits(&link.scale, &t->localScale, sizeof(glm::vec3)))
            return false;
    }
    // False when the chain has become shorter.
    return i == _chain.size();
}

bool PoseCache::Refresh(const Transform& transform) {
    if (Matches(transform)) return false;
    _chain.clear();
    for (const Transform* t = &transform; t; t = ParentOf(*t))
        _chain.push_back({t, t->localPosition, t->localRotation, t->localScale});
    _valid = true;
    return true;
}

void PoseCache::Reset() {
    _valid = false;
    _chain.clear();
}
