/*
 * Applies one id, bounded by the size of `shoe`, to both feet; a paired list too short for it
 * shows nothing.
 */
#include "gameplay/WornShoe.h"

#include "gameplay/WornKit.h"
#include "platform/engine/SceneObject.h"

void WornShoe::OnEnable() {
    if (shoe.empty()) return;
    const size_t worn =
        static_cast<size_t>(WornKit::Of(WornKit::Category::Shoe, static_cast<int>(shoe.size())));
    for (const std::vector<Ref<SceneObject>>* foot : {&shoe, &pairedShoe})
        for (size_t id = 0; id < foot->size(); ++id) SetActive((*foot)[id], id == worn);
}
