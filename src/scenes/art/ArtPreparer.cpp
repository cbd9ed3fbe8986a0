/*
 * Drains a queue of textures over successive updates and switches itself off when none are left.
 */
#include "scenes/art/ArtPreparer.h"

#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"

void ArtPreparer::Start() {
    _startedAt = Engine::Current().time().realtimeSinceStartup;
}

void ArtPreparer::Update() {
    if (Engine::Current().time().realtimeSinceStartup - _startedAt < startAfter) return;
    while (!pending.empty()) {
        const std::shared_ptr<const Texture> next = pending.front();
        // The local copy keeps the picture alive once its entry is gone.
        pending.erase(pending.begin());
        if (next->painted() || next->gpu) continue;
        (void)next->pixels();  // paints it
        return;
    }
    SetEnabled(false);
}
