#pragma once

#include <memory>
#include <vector>

#include "platform/render/Texture.h"

// The team kits players wear, painted by code: shirts (a body colour, trim, side panels and a
// number on the back) and shorts (a colour with a side stripe), several of each for the shop,
// plus shoe colours. Textures are made once and shared.
class KitArt {
public:
    static constexpr int kShirtCount = 6;
    static constexpr int kShortsCount = 6;
    static constexpr int kShoeCount = 4;

    // Ids wrap round.
    [[nodiscard]] static std::shared_ptr<Texture> Shirt(int id);
    [[nodiscard]] static std::shared_ptr<Texture> Shorts(int id);
    [[nodiscard]] static glm::vec4 ShoeColor(int id);
    [[nodiscard]] static std::vector<std::shared_ptr<Texture>> Shirts();
    [[nodiscard]] static std::vector<std::shared_ptr<Texture>> AllShorts();
};
