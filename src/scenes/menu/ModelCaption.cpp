/*
 * Shows and hides the caption by following the enable and disable calls this component receives.
 */
#include "scenes/menu/ModelCaption.h"

#include "platform/engine/SceneObject.h"

void ModelCaption::OnEnable() {
    SetActive(caption, true);
}

void ModelCaption::OnDisable() {
    SetActive(caption, false);
}
