/*
 * Reads the stored shoe id afresh on each enable, so an id saved while the model was off takes
 * effect the next time.
 */
#include "customization/ShoeSelect.h"

#include <string>

#include "core/GameConstant.h"
#include "platform/app/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

void ShoeSelect::OnEnable() {
    for (const Ref<SceneObject>& model : shoe) SetActive(model, false);
    // Shoe 0 is the fallback below, and an empty list has none to index.
    if (shoe.empty()) return;
    int id = Prefs::GetInt(GameConstant::ShoeNo);
    if (id < 0 || id >= static_cast<int>(shoe.size())) {
        Debug::LogWarning("ShoeSelect: stored shoe " + std::to_string(id) + " is not one of the " +
                          std::to_string(shoe.size()) + " shoes; showing shoe 0");
        id = 0;
    }
    SetActive(shoe[static_cast<size_t>(id)], true);
}
