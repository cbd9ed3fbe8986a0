/*
 * Searches the current engine's scenes on each call and keeps no pointer, so a light disabled
 * since is skipped.
 */
#include "platform/render/Light.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

glm::vec3 Light::direction() const {
    return transform().forward();
}

Light* Light::main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (Light* l : Engine::Current().scenes().FindObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}
