/*
 * Reads ownership and the worn id afresh for each mark, so a purchase or a change of kit needs no
 * notification.
 */
#include "scenes/menu/ItemMarks.h"

#include "customization/ItemCategory.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

void ItemMarks::Update() {
    for (const Mark& m : marks) {
        SetActive(m.lock, !Character_BallCustomization::Owns(m.category, m.id));
        SetActive(m.worn, Prefs::GetInt(ItemCategory::Of(m.category).wornKey) == m.id);
    }
}
