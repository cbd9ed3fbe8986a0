#pragma once

#include <memory>
#include <vector>

#include "scenes/art/IconArt.h"

struct Sprite;

// The profile's avatar pictures: the portraits IconArt paints, one sprite each. The menu's
// profile and the level's badge show the same sprites by index (the stored "avatar"), so a
// picture chosen in the menu is the very one the level shows.
class AvatarPictures {
public:
    static constexpr int kCount = IconArt::kAvatarCount;

    // The pictures in order; every call shares the same sprites.
    [[nodiscard]] static const std::vector<std::shared_ptr<Sprite>>& All();
};
