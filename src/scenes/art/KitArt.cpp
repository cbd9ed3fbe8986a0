#include "scenes/art/KitArt.h"

#include <array>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtNoise.h"
#include "scenes/art/BallArt.h"

namespace {
// A tonal pattern woven into a shirt's body colour (kept faint, so the number stays the one mark).
enum class Pattern { Plain, Pinstripes, Hoops, ChestBand };
// How the shorts carry the trim colour.
enum class ShortsTrim { SideStripe, TwinStripes, HemBand };

struct Kit {
    glm::vec4 body, trim, number;
    int shirtNumber;
    Pattern pattern;
    ShortsTrim shorts;
};

const std::array<Kit, 6> kKits = {{
    {ArtNoise::Rgb(220, 45, 50), ArtNoise::Rgb(250, 250, 250), ArtNoise::Rgb(250, 250, 250), 23,
     Pattern::Plain, ShortsTrim::SideStripe},
    {ArtNoise::Rgb(35, 95, 200), ArtNoise::Rgb(250, 200, 40), ArtNoise::Rgb(250, 250, 250), 7,
     Pattern::Pinstripes, ShortsTrim::TwinStripes},
    {ArtNoise::Rgb(245, 245, 245), ArtNoise::Rgb(30, 150, 80), ArtNoise::Rgb(30, 150, 80), 11, Pattern::Hoops,
     ShortsTrim::HemBand},
    {ArtNoise::Rgb(250, 190, 30), ArtNoise::Rgb(110, 40, 150), ArtNoise::Rgb(110, 40, 150), 24,
     Pattern::ChestBand, ShortsTrim::SideStripe},
    {ArtNoise::Rgb(30, 30, 36), ArtNoise::Rgb(230, 60, 60), ArtNoise::Rgb(250, 250, 250), 30,
     Pattern::Pinstripes, ShortsTrim::HemBand},
    {ArtNoise::Rgb(40, 180, 190), ArtNoise::Rgb(20, 40, 90), ArtNoise::Rgb(250, 250, 250), 3, Pattern::Hoops,
     ShortsTrim::TwinStripes},
}};

// The pattern's shade at (u, v): 1 on the plain cloth, a little lighter or darker on the stripes.
float PatternShade(Pattern p, float u, float v) {
    switch (p) {
        case Pattern::Plain:
            return 1.f;
        case Pattern::Pinstripes:
            return std::fmod(u * 48.f, 1.f) < 0.18f ? 0.88f : 1.f;
        case Pattern::Hoops:
            return std::fmod(v * 7.f, 1.f) < 0.4f ? 0.88f : 1.f;
        case Pattern::ChestBand:
            return (v > 0.58f && v < 0.72f && u < 0.5f) ? 0.87f : 1.f;
    }
    return 1.f;
}

int Wrap(int id, int n) {
    return ((id % n) + n) % n;
}

// The cloth of a shirt mapped around the torso: u runs round the body with the chest at
// u = 0.25 and the back at u = 0.75; v runs from the waist (0) to the collar (1).
std::shared_ptr<Texture> PaintShirt(int id) {
    return Texture::PaintOnFirstUse(
        256, 128,
        [k = kKits[id]](float u, float v) {
            glm::vec4 c = k.body;
            // Side panels under the arms and trim at the collar and the hem.
            const float side = std::min(std::abs(u - 0.0f), std::min(std::abs(u - 0.5f), std::abs(u - 1.f)));
            if (side < 0.045f) c = k.trim;
            if (v > 0.9f || v < 0.06f) c = k.trim;
            // The number, on the back only. Seen from behind, u grows to the viewer's right on the
            // back (the torso's +x side is on the right of a camera looking along +z), so digits
            // painted left to right in u read correctly there.
            auto number = [&](float centreU, float width, float bottom, float height) {
                const int tens = k.shirtNumber / 10, ones = k.shirtNumber % 10;
                const float x = (u - (centreU - width * 0.5f)) / width, y = (v - bottom) / height;
                if (y < 0.f || y >= 1.f || x < 0.f || x >= 1.f) return false;
                if (tens == 0) return ArtNoise::DigitPixel(ones, (x - 0.25f) * 2.f, y);
                return x < 0.47f ? ArtNoise::DigitPixel(tens, x / 0.47f, y)
                                 : ArtNoise::DigitPixel(ones, (x - 0.53f) / 0.47f, y);
            };
            c = glm::vec4(glm::vec3(c) * PatternShade(k.pattern, u, v), 1.f);
            if (number(0.75f, 0.2f, 0.28f, 0.48f)) c = k.number;
            // Woven cloth: a faint fine texture.
            const float weave = ArtNoise::Value({u * 128.f, v * 64.f}, 3u, 128);
            return glm::vec4(glm::vec3(c) * (0.93f + 0.09f * weave), 1.f);
        },
        "Shirt" + std::to_string(id));
}

std::shared_ptr<Texture> PaintShorts(int id) {
    return Texture::PaintOnFirstUse(
        128, 64,
        [k = kKits[id]](float u, float v) {
            glm::vec4 c = k.body;
            const float side = std::min(std::abs(u - 0.0f), std::min(std::abs(u - 0.5f), std::abs(u - 1.f)));
            switch (k.shorts) {
                case ShortsTrim::SideStripe:
                    if (side < 0.035f) c = k.trim;
                    break;
                case ShortsTrim::TwinStripes:
                    if ((side > 0.015f && side < 0.035f) || (side > 0.055f && side < 0.075f)) c = k.trim;
                    break;
                case ShortsTrim::HemBand:
                    if (v < 0.14f || side < 0.02f) c = k.trim;
                    break;
            }
            if (v > 0.88f) c = glm::mix(k.body, glm::vec4(0.f, 0.f, 0.f, 1.f), 0.25f);  // waistband
            const float weave = ArtNoise::Value({u * 64.f, v * 32.f}, 5u, 64);
            return glm::vec4(glm::vec3(c) * (0.92f + 0.1f * weave), 1.f);
        },
        "Shorts" + std::to_string(id));
}
}  // namespace

std::shared_ptr<Texture> KitArt::Shirt(int id) {
    static std::array<std::shared_ptr<Texture>, kShirtCount> cache;
    const int k = Wrap(id, kShirtCount);
    if (!cache[k]) cache[k] = PaintShirt(k);
    return cache[k];
}

std::shared_ptr<Texture> KitArt::Shorts(int id) {
    static std::array<std::shared_ptr<Texture>, kShortsCount> cache;
    const int k = Wrap(id, kShortsCount);
    if (!cache[k]) cache[k] = PaintShorts(k);
    return cache[k];
}

glm::vec4 KitArt::ShoeColor(int id) {
    static const std::array<glm::vec4, kShoeCount> kColors = {
        ArtNoise::Rgb(245, 245, 245), ArtNoise::Rgb(30, 30, 34), ArtNoise::Rgb(230, 60, 50),
        ArtNoise::Rgb(60, 200, 120)};
    return kColors[Wrap(id, kShoeCount)];
}

const char* KitArt::ShoeName(int id) {
    static const char* const kNames[kShoeCount] = {"LOW", "HIGH", "RUN", "BOOT"};
    return kNames[Wrap(id, kShoeCount)];
}

std::vector<std::shared_ptr<Texture>> KitArt::Shirts() {
    std::vector<std::shared_ptr<Texture>> out;
    for (int i = 0; i < kShirtCount; ++i) out.push_back(Shirt(i));
    return out;
}

std::vector<std::shared_ptr<Texture>> KitArt::AllShorts() {
    std::vector<std::shared_ptr<Texture>> out;
    for (int i = 0; i < kShortsCount; ++i) out.push_back(Shorts(i));
    return out;
}

namespace {
// The cut of each shoe model: upper height, a collar round the ankle, a stripe on the side.
struct ShoeCut {
    float upper;  // height of the upper above the sole
    bool collar;  // a high-top's padded ankle
    bool stripe;  // a contrasting band along the side
    glm::vec4 stripeColour;
};

const std::array<ShoeCut, KitArt::kShoeCount> kCuts = {{
    {0.1f, false, false, {}},
    {0.14f, true, false, {}},
    {0.09f, false, true, ArtNoise::Rgb(250, 250, 250)},
    {0.16f, true, true, ArtNoise::Rgb(250, 200, 40)},
}};
}  // namespace

SceneObject& KitArt::BuildShoe(SceneObject& parent, int id, const std::string& name) {
    const int k = Wrap(id, kShoeCount);
    const ShoeCut& cut = kCuts[k];
    // Made once per shoe model and shared by every pair built after.
    struct Look {
        std::shared_ptr<Material> upper, sole, stripe;
        std::shared_ptr<Mesh> upperMesh, soleMesh, collarMesh, stripeMesh;
    };
    static std::array<Look, kShoeCount> looks;
    if (!looks[k].upper) {
        looks[k].upper = Material::Create(ShoeColor(k), nullptr, "Shoe" + std::to_string(k));
        looks[k].upper->specular = 0.2f;
        looks[k].sole = Material::Create(k == 1 ? ArtNoise::Rgb(200, 40, 40) : ArtNoise::Rgb(235, 235, 230),
                                         nullptr, "Sole" + std::to_string(k));
        looks[k].stripe = Material::Create(cut.stripeColour, nullptr, "ShoeStripe" + std::to_string(k));
        looks[k].upperMesh = Mesh::Box({0.13f, cut.upper, 0.28f});
        looks[k].soleMesh = Mesh::Box({0.135f, 0.03f, 0.29f});
        looks[k].collarMesh = Mesh::Cylinder(0.075f, 0.08f, 12);
        looks[k].stripeMesh = Mesh::Box({0.005f, 0.025f, 0.2f});
    }
    auto shape = [](SceneObject& on, const char* n, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                    glm::vec3 at) -> SceneObject& {
        SceneObject& o = on.CreateChild(n);
        o.transform().localPosition = at;
        o.AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
        return o;
    };
    SceneObject& shoe = shape(parent, name.c_str(), looks[k].upperMesh, looks[k].upper,
                              {0.f, -0.4f - (0.1f - cut.upper) * 0.5f, 0.05f});
    const float bottom = -cut.upper * 0.5f;
    shape(shoe, "Sole", looks[k].soleMesh, looks[k].sole, {0.f, bottom, 0.f});
    if (cut.collar)
        shape(shoe, "Collar", looks[k].collarMesh, looks[k].upper, {0.f, -bottom + 0.02f, -0.07f});
    if (cut.stripe) {
        shape(shoe, "StripeL", looks[k].stripeMesh, looks[k].stripe, {-0.067f, 0.f, 0.f});
        shape(shoe, "StripeR", looks[k].stripeMesh, looks[k].stripe, {0.067f, 0.f, 0.f});
    }
    return shoe;
}

namespace {
using K = ItemCategory::Kind;

const std::array<KitArt::ItemLook, ItemCategory::kCount> kItems = {{
    {.kind = K::Character, .count = 0},
    {.kind = K::Shirt,
     .count = KitArt::kShirtCount,
     .texture = &KitArt::Shirt,
     .material = "Shirt",
     .swatchMin = {0.63f, 0.18f},
     .swatchMax = {0.87f, 0.82f}},
    {.kind = K::Short,
     .count = KitArt::kShortsCount,
     .texture = &KitArt::Shorts,
     .material = "Short",
     .swatchMin = {0.f, 0.f},
     .swatchMax = {0.5f, 1.f}},
    {.kind = K::Shoe,
     .count = KitArt::kShoeCount,
     .colour = &KitArt::ShoeColor,
     .caption = &KitArt::ShoeName,
     .models = &CharacterArt::Parts::shoes},
    {.kind = K::Ball,
     .count = BallArt::kSkinCount,
     .texture = &BallArt::Skin,
     .material = "Ball",
     .swatchMin = {0.1f, 0.15f},
     .swatchMax = {0.45f, 0.85f}},
}};
}  // namespace

const KitArt::ItemLook& KitArt::Item(ItemCategory::Kind kind) {
    for (const ItemLook& row : kItems)
        if (row.kind == kind) return row;
    return kItems.front();
}
