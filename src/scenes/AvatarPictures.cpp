#include "scenes/AvatarPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Sprite.h"

namespace {
struct Look {
    glm::vec3 badge, jersey, skin, hair;
};

constexpr std::array<Look, AvatarPictures::kCount> kLooks{{
    {{0.96f, 0.55f, 0.15f}, {0.85f, 0.16f, 0.18f}, {0.87f, 0.64f, 0.49f}, {0.13f, 0.09f, 0.07f}},
    {{0.20f, 0.60f, 0.95f}, {0.10f, 0.25f, 0.60f}, {0.55f, 0.36f, 0.24f}, {0.08f, 0.06f, 0.05f}},
    {{0.35f, 0.80f, 0.40f}, {0.95f, 0.80f, 0.15f}, {0.95f, 0.78f, 0.64f}, {0.85f, 0.62f, 0.25f}},
    {{0.75f, 0.35f, 0.90f}, {0.20f, 0.20f, 0.22f}, {0.36f, 0.23f, 0.15f}, {0.05f, 0.04f, 0.04f}},
    {{0.95f, 0.35f, 0.50f}, {0.95f, 0.95f, 0.95f}, {0.78f, 0.56f, 0.40f}, {0.45f, 0.22f, 0.10f}},
    {{0.25f, 0.80f, 0.80f}, {0.10f, 0.55f, 0.35f}, {0.92f, 0.72f, 0.58f}, {0.60f, 0.60f, 0.62f}},
}};

// Coverage of a disc edge for a soft, anti-aliased outline.
float Disc(glm::vec2 p, glm::vec2 centre, float radius) {
    return std::clamp(radius - glm::length(p - centre) + 0.5f, 0.f, 1.f);
}

std::shared_ptr<Sprite> Paint(int id) {
    const Look& look = kLooks[id];
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Avatar" + std::to_string(id);
    sprite->width = sprite->height = AvatarPictures::kSize;
    sprite->pixels.resize(size_t(AvatarPictures::kSize) * AvatarPictures::kSize * 4);
    const float s = AvatarPictures::kSize;
    for (int y = 0; y < AvatarPictures::kSize; ++y) {
        for (int x = 0; x < AvatarPictures::kSize; ++x) {
            const glm::vec2 p{x + 0.5f, y + 0.5f};
            const float badge = Disc(p, {s / 2, s / 2}, s / 2 - 1);
            // Lighter towards the top, like a lit badge.
            glm::vec3 c = look.badge * (1.1f - 0.3f * (p.y / s));
            const float shoulders = Disc(p, {s / 2, s * 1.02f}, s * 0.38f);
            c = glm::mix(c, look.jersey, shoulders);
            const float neck =
                (std::abs(p.x - s / 2) < s * 0.07f && p.y > s * 0.5f && p.y < s * 0.7f) ? 1.f : 0.f;
            c = glm::mix(c, look.skin * 0.9f, neck);
            const float hair = Disc(p, {s / 2, s * 0.39f}, s * 0.21f);
            c = glm::mix(c, look.hair, hair);
            const float face = Disc(p, {s / 2, s * 0.44f}, s * 0.18f);
            c = glm::mix(c, look.skin, face);
            const float eyes =
                std::max(Disc(p, {s * 0.44f, s * 0.43f}, 2.f), Disc(p, {s * 0.56f, s * 0.43f}, 2.f));
            c = glm::mix(c, glm::vec3(0.1f), eyes * face);
            c = glm::clamp(c, 0.f, 1.f);
            uint8_t* px = &sprite->pixels[(size_t(y) * AvatarPictures::kSize + x) * 4];
            px[0] = uint8_t(c.r * 255.f + 0.5f);
            px[1] = uint8_t(c.g * 255.f + 0.5f);
            px[2] = uint8_t(c.b * 255.f + 0.5f);
            px[3] = uint8_t(badge * 255.f + 0.5f);
        }
    }
    return sprite;
}
}  // namespace

const std::vector<std::shared_ptr<Sprite>>& AvatarPictures::All() {
    static const std::vector<std::shared_ptr<Sprite>> pictures = [] {
        std::vector<std::shared_ptr<Sprite>> all;
        for (int i = 0; i < kCount; ++i) all.push_back(Paint(i));
        return all;
    }();
    return pictures;
}
