/*
 * Compares the goal count with the last one seen each frame and, on a rise, plays the swish and
 * restarts the pop over the ring.
 */
#include "gameplay/ScorePop.h"

#include "core/SoundsManager.h"
#include "gameplay/GoalArea.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

void ScorePop::Update() {
    if (!goalArea || goalArea->score() <= _seen) return;
    // Two goals within one frame, say 3 to 5, give one swish and one pop.
    _seen = goalArea->score();
    if (SoundsManager::instance) SoundsManager::instance->Swish();
    if (!pop) return;
    if (const Camera* camera = Camera::main()) {
        const glm::vec3 p = camera->WorldToScreenPoint(ring);
        // With the ring behind the camera the pop keeps its last position.
        if (p.z > 0.f) {
            // The pop is anchored at the screen's top-left corner.
            RectTransform& rt = RectTransform::Of(*pop);
            // y grows downwards here: with a lift of 90, a ring at y 300 puts the pop at 210.
            rt.anchoredPosition = {p.x, p.y - lift};
        }
    }
    // Switched off first, so that a pop still showing is enabled afresh.
    pop->SetActive(false);
    pop->SetActive(true);
}
