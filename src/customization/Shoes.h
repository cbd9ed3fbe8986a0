#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"

class SceneObject;

// The shoes of one item of the item selector: the models it can wear and their one price.
struct Shoes {
    std::vector<Ref<SceneObject>> shoes;
    int32_t price = 0;
};
