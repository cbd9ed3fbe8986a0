#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"

class SceneObject;

// One item of the item selector. `name` is also the stem of its saved keys; `bike` is its card,
// whose first child is the lock overlay. `isUnlocked` and `adsToUnlock` are rebuilt from the saved
// keys each time the selector sets up.
struct Bikes {
    std::string name;
    int32_t price = 0;
    Ref<SceneObject> bike;
    bool isUnlocked = false;
    std::string unlockStatus;
    int32_t adsToUnlock = 0;
    int32_t totalAdsToUnlock = 0;
};
