/*
 * Switches on the one model that matches the stored character index and switches the others off,
 * every time it is enabled.
 */
#include "scenes/menu/EquippedCharacter.h"

#include "core/GameConstant.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

void EquippedCharacter::OnEnable() {
    int shown = Prefs::GetInt(GameConstant::PlayerNo);
    if (shown < 0 || shown >= static_cast<int>(models.size())) shown = 0;
    for (size_t i = 0; i < models.size(); ++i) SetActive(models[i], static_cast<int>(i) == shown);
}
