/*
 * Compares and corrects the visibility every frame, so whoever opens the panel need not call it.
 */
#include "gameplay/CoveredByPanel.h"

#include "platform/engine/SceneObject.h"

void CoveredByPanel::Update() {
    if (!content) return;
    const bool covered = panel && panel->activeInHierarchy();
    if (content->activeSelf() == covered) content->SetActive(!covered);
}
