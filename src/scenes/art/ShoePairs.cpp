/*
 * Copies each left shoe's own active flag to its right.
 */
#include "scenes/art/ShoePairs.h"

#include "platform/engine/SceneObject.h"

void ShoePairs::Sync() {
    for (const auto& [left, right] : pairs)
        if (SceneObject* l = left.Get()) SetActive(right, l->activeSelf());
}
