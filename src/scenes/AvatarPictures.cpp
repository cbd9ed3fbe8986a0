/*
 * Creates the avatar sprites on the first call and returns the same list afterwards; the sprite at
 * index 2 is named "Avatar2".
 */
#include "scenes/AvatarPictures.h"

#include <string>

#include "platform/ui/Sprite.h"

const std::vector<std::shared_ptr<Sprite>>& AvatarPictures::All() {
    static const std::vector<std::shared_ptr<Sprite>> pictures = [] {
        std::vector<std::shared_ptr<Sprite>> all;
        for (int i = 0; i < kCount; ++i)
            all.push_back(Sprite::Generated("Avatar" + std::to_string(i), IconArt::Avatar(i)));
        return all;
    }();
    return pictures;
}
