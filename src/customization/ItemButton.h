#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"

class SceneObject;

// One item of a skin shop's list and its three faces: the price face (not owned; pressing it
// buys), the equip face (owned, not equipped) and the equipped face. Exactly one face is shown.
struct ItemButton {
    Ref<SceneObject> Equip;
    Ref<SceneObject> Price;
    Ref<SceneObject> Equipped;
    int32_t PriceTxt = 0;
};
