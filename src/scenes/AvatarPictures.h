#pragma once

#include <memory>
#include <vector>

struct Sprite;

// The profile's avatar pictures, painted by code: a round badge with a player's head and jersey
// in a colour of its own. The menu's profile and the level's badge show the same pictures by
// index (the stored "avatar").
class AvatarPictures {
public:
    static constexpr int kCount = 6;
    static constexpr int kSize = 96;

    // The pictures in order; every call shares the same sprites.
    [[nodiscard]] static const std::vector<std::shared_ptr<Sprite>>& All();
};
