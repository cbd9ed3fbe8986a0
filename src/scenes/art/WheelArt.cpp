#include "scenes/art/WheelArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/Texture.h"
#include "scenes/art/ArtCache.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

constexpr std::array<glm::vec4, 6> kWedges{{
    {0.93f, 0.25f, 0.30f, 1.f},  // red
    {0.99f, 0.62f, 0.14f, 1.f},  // orange
    {0.20f, 0.70f, 0.42f, 1.f},  // green
    {0.18f, 0.55f, 0.93f, 1.f},  // blue
    {0.97f, 0.40f, 0.66f, 1.f},  // pink
    {0.10f, 0.72f, 0.78f, 1.f},  // teal
}};
const glm::vec4 kBigWin{0.36f, 0.12f, 0.55f, 1.f};
const glm::vec4 kGold{1.f, 0.80f, 0.22f, 1.f};
const glm::vec4 kGoldDark{0.78f, 0.52f, 0.08f, 1.f};
const glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

// Counter-clockwise degrees from +x of the point (x, y), in 0..360.
float AngleOf(float x, float y) {
    float a = std::atan2(y, x) * 180.f / kPi;
    return a < 0.f ? a + 360.f : a;
}

// How far (in degrees) `a` is from `b`, the short way round.
float AngleGap(float a, float b) {
    return std::fabs(std::remainder(a - b, 360.f));
}

glm::vec4 Over(glm::vec4 under, glm::vec4 over, float alpha) {
    return glm::mix(under, over, glm::clamp(alpha, 0.f, 1.f));
}
}  // namespace

glm::vec4 WheelArt::WedgeColour(int i, bool bigWin) {
    return bigWin ? kBigWin : kWedges[static_cast<size_t>(i) % kWedges.size()];
}

std::shared_ptr<Texture> WheelArt::ReelFace(const std::vector<bool>& bigWins, int size) {
    static ArtCache<std::pair<std::vector<bool>, int>, Texture> painted;
    return painted.Get({bigWins, size}, [&] { return PaintReelFace(bigWins, size); });
}

std::shared_ptr<Texture> WheelArt::PaintReelFace(const std::vector<bool>& bigWins, int size) {
    const int n = std::max<int>(1, static_cast<int>(bigWins.size()));
    const float sector = 360.f / static_cast<float>(n);
    // Colour wedges so that no two neighbours (the last and the first included) match.
    std::vector<glm::vec4> colours;
    for (int i = 0; i < n; ++i) {
        int pick = i % static_cast<int>(kWedges.size());
        if (i == n - 1 && n > 1 && pick == 0) pick = 1;
        colours.push_back(bigWins[static_cast<size_t>(i)] ? kBigWin : kWedges[static_cast<size_t>(pick)]);
    }
    const float pixel = 2.f / static_cast<float>(size);
    auto texture = Texture::PaintOnFirstUse(size, size, [=](float u, float v) -> glm::vec4 {
        const float x = u * 2.f - 1.f, y = v * 2.f - 1.f;
        const float r = std::sqrt(x * x + y * y);
        if (r > 1.f) return {0.f, 0.f, 0.f, 0.f};
        const float angle = AngleOf(x, y);
        // Sector i spans 90 - i*sector +- sector/2.
        const int i = static_cast<int>(std::lround((90.f - angle) / sector)) % n;
        const int index = i < 0 ? i + n : i;
        glm::vec4 c = colours[static_cast<size_t>(index)];
        // A gentle shade from the hub outwards, lighter towards the rim.
        c = glm::vec4(glm::vec3(c) * (0.82f + 0.22f * r), 1.f);
        const bool big = bigWins[static_cast<size_t>(index)];
        if (big) {
            // Gold sparkle dots on the big win's wedge.
            const float centre = 90.f - static_cast<float>(index) * sector;
            const float along = AngleGap(angle, centre) / (sector / 2.f);
            if (r > 0.3f && r < 0.86f && std::fmod(r * 23.f + along * 3.f, 2.f) < 0.12f)
                c = Over(c, kGold, 0.7f);
        }
        // Spokes between the wedges, as a width in pixels at this radius.
        const float toEdge = std::fabs(std::remainder(90.f - angle + sector / 2.f, sector));
        const float edgePixels = toEdge * kPi / 180.f * r / pixel;
        c = Over(c, big ? kGold : kWhite, 1.5f - edgePixels * 0.5f);
        // Rim band and its pegs, then the hub.
        if (r > 0.9f) c = Over(kGoldDark, kGold, (r - 0.9f) / 0.05f);
        if (r > 0.97f) c = kGoldDark;
        if (r < 0.2f) c = Over(kGold, kGoldDark, (r - 0.14f) / 0.06f);
        if (r < 0.08f) c = kWhite;
        // Soft edge of the disc.
        c.a = glm::clamp((1.f - r) / pixel, 0.f, 1.f);
        return c;
    });
    texture->wrap = Texture::Wrap::Clamp;
    texture->name = "wheel/reel";
    return texture;
}

std::vector<std::shared_ptr<const Texture>> WheelArt::SceneArt(const std::vector<bool>& bigWins) {
    const float sectorDegrees = 360.f / static_cast<float>(std::max<size_t>(1, bigWins.size()));
    return {Sunburst(), ReelFace(bigWins), WinGlow(sectorDegrees)};
}

std::shared_ptr<Texture> WheelArt::WinGlow(float sectorDegrees, int size) {
    static ArtCache<std::pair<float, int>, Texture> painted;
    return painted.Get({sectorDegrees, size}, [&] { return PaintWinGlow(sectorDegrees, size); });
}

std::shared_ptr<Texture> WheelArt::PaintWinGlow(float sectorDegrees, int size) {
    auto texture = Texture::PaintOnFirstUse(size, size, [=](float u, float v) -> glm::vec4 {
        const float x = u * 2.f - 1.f, y = v * 2.f - 1.f;
        const float r = std::sqrt(x * x + y * y);
        if (r > 1.f || r < 0.18f) return {0.f, 0.f, 0.f, 0.f};
        const float gap = AngleGap(AngleOf(x, y), 90.f);
        const float half = sectorDegrees / 2.f;
        if (gap > half) return {0.f, 0.f, 0.f, 0.f};
        // Bright at the wedge's border, a glow inside.
        const float border = std::min((half - gap) / 3.f, (1.f - r) * 30.f);
        const float alpha = border < 1.f ? 1.f : 0.35f;
        return {1.f, 0.95f, 0.55f, alpha};
    });
    texture->wrap = Texture::Wrap::Clamp;
    texture->name = "wheel/win-glow";
    return texture;
}

std::shared_ptr<Texture> WheelArt::Sunburst(int size) {
    static ArtCache<int, Texture> painted;
    return painted.Get(size, [size] { return PaintSunburst(size); });
}

std::shared_ptr<Texture> WheelArt::PaintSunburst(int size) {
    auto texture = Texture::PaintOnFirstUse(size, size, [](float u, float v) -> glm::vec4 {
        const float x = u * 2.f - 1.f, y = v * 2.f - 1.f;
        const float r = std::sqrt(x * x + y * y);
        const float ray = std::cos(AngleOf(x, y) * kPi / 180.f * 12.f);
        const float alpha = (ray > 0.2f ? 0.16f : 0.05f) * glm::clamp(1.2f - r, 0.f, 1.f);
        return {1.f, 0.85f, 0.5f, alpha};
    });
    texture->wrap = Texture::Wrap::Clamp;
    texture->name = "wheel/sunburst";
    return texture;
}

std::shared_ptr<Mesh> WheelArt::PointerMesh(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    // A flat arrow head: a broad top edge narrowing to the tip below; faces -z (clockwise seen
    // from -z, as the meshes wind).
    const float w = width / 2.f;
    const glm::vec3 normal{0.f, 0.f, -1.f};
    const glm::vec3 corners[] = {{-w, 0.f, 0.f},
                                 {w, 0.f, 0.f},
                                 {0.f, -height, 0.f},
                                 {-w * 0.7f, height * 0.22f, 0.f},
                                 {w * 0.7f, height * 0.22f, 0.f}};
    for (const auto& p : corners)
        mesh->vertices.push_back({p, normal, {p.x / width + 0.5f, 1.f + p.y / height}});
    // Both windings, so it shows whichever way the renderer culls.
    mesh->indices = {0, 1, 2, 0, 2, 1, 3, 4, 1, 3, 1, 0, 3, 1, 4, 3, 0, 1};
    return mesh;
}

std::shared_ptr<Texture> WheelArt::ChestIcon(int size) {
    const glm::vec4 wood{0.62f, 0.34f, 0.14f, 1.f};
    const glm::vec4 woodDark{0.42f, 0.22f, 0.08f, 1.f};
    auto texture = Texture::Generate(size, size, [&](float u, float v) -> glm::vec4 {
        // y up from the bottom; the box from 0.12 to 0.56, the lid's dome above it to 0.86.
        const float x = u, y = v;
        const bool inX = x > 0.1f && x < 0.9f;
        const bool box = inX && y > 0.12f && y < 0.56f;
        const float dx = (x - 0.5f) / 0.4f, dy = (y - 0.56f) / 0.3f;
        const bool lid = inX && y >= 0.56f && dx * dx + dy * dy < 1.f;
        if (!box && !lid) return {0.f, 0.f, 0.f, 0.f};
        glm::vec4 c = lid ? glm::mix(wood, glm::vec4(0.75f, 0.45f, 0.2f, 1.f), dy) : wood;
        // Planks, a dark seam between lid and box, gold bands and corners.
        if (box && std::fmod(y * 12.f, 1.f) < 0.08f) c = woodDark;
        if (std::fabs(y - 0.56f) < 0.03f) c = woodDark;
        if (std::fabs(x - 0.24f) < 0.04f || std::fabs(x - 0.76f) < 0.04f) c = kGold;
        if (box && (x < 0.16f || x > 0.84f || y < 0.18f)) c = kGoldDark;
        // The lock: a gold plate with a dark keyhole.
        if (std::fabs(x - 0.5f) < 0.09f && y > 0.4f && y < 0.62f) {
            c = kGold;
            if (std::fabs(x - 0.5f) < 0.025f && y > 0.45f && y < 0.53f) c = woodDark;
        }
        return c;
    });
    texture->wrap = Texture::Wrap::Clamp;
    texture->name = kChestIcon;
    return texture;
}

void WheelArt::RegisterChestIcon() {
    if (!SpriteLibrary::Has(kChestIcon)) SpriteLibrary::Register(kChestIcon, [] { return ChestIcon(); });
}
