/*
 * Paints the ball's skins from formulas and assembles the objects that wear them. A skin index is
 * wrapped, looked up in a cache and, on a miss, turned into a texture from its row of colours.
 * Meshes, the rim's material and cached skins are function statics shared by every ball, while
 * each new ball material is separate and starts on skin 0.
 */
#include "scenes/art/BallArt.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtNoise.h"

namespace {
struct Colourway {
    glm::vec4 a, b, seam;
    bool split;  // panels alternate between a and b
};

// The row number is the skin index. Rows that don't split repeat one colour in a and b, as only a
// is then read.
const std::array<Colourway, BallArt::kSkinCount> kWays = {{
    {ArtNoise::Rgb(235, 112, 32), ArtNoise::Rgb(235, 112, 32), ArtNoise::Rgb(34, 20, 14), false},
    {ArtNoise::Rgb(220, 40, 45), ArtNoise::Rgb(245, 245, 245), ArtNoise::Rgb(30, 60, 160), true},
    {ArtNoise::Rgb(240, 190, 40), ArtNoise::Rgb(240, 190, 40), ArtNoise::Rgb(90, 50, 10), false},
    {ArtNoise::Rgb(35, 35, 40), ArtNoise::Rgb(60, 230, 120), ArtNoise::Rgb(60, 230, 120), true},
    {ArtNoise::Rgb(40, 130, 235), ArtNoise::Rgb(250, 250, 250), ArtNoise::Rgb(20, 30, 70), true},
    {ArtNoise::Rgb(245, 95, 170), ArtNoise::Rgb(130, 60, 220), ArtNoise::Rgb(255, 255, 255), true},
}};

std::shared_ptr<Texture> Paint(int index) {
    // The colour row is copied into the painter because painting waits for first use. The index
    // must already be inside the table, which Skin's wrapping ensures.
    return Texture::PaintOnFirstUse(
        256, 128,
        [w = kWays[index]](float u, float v) {
            const float pi = glm::pi<float>();
            const float lon = 2.f * pi * u, lat = pi * (v - 0.5f);
            const glm::vec3 p(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            // Two great circles and the two curved seams of a ball's eight panels.
            const float seamWidth = 0.035f;
            float seam =
                std::max(ArtNoise::Line(p.x, seamWidth, 0.02f), ArtNoise::Line(p.y, seamWidth, 0.02f));
            // Traces a closed loop round each z pole: at p.y = 0 the seam lies at |z| = 0.62,
            // rising to about 0.75 where it crosses the x = 0 circle.
            const float curve = std::abs(p.z) - (0.62f + 0.3f * p.y * p.y);
            seam = std::max(seam, ArtNoise::Line(curve, seamWidth, 0.02f));
            // The signs of x and y alone choose the colour, so x = 0.5, y = -0.5 takes b, and
            // crossing the curved seam doesn't change it.
            const bool panelB = w.split && ((p.x > 0.f) != (p.y > 0.f));
            glm::vec4 base = panelB ? w.b : w.a;
            // Pebbled leather: fine bumps and a little shade variation.
            const float pebble = ArtNoise::Value({u * 160.f, v * 80.f}, 7u, 160);
            base = glm::vec4(glm::vec3(base) * (0.88f + 0.16f * pebble), 1.f);
            return glm::mix(base, w.seam, seam);
        },
        "BallSkin" + std::to_string(index));
}
}  // namespace

std::shared_ptr<Texture> BallArt::Skin(int i) {
    static std::array<std::shared_ptr<Texture>, kSkinCount> cache;
    // C++ remainders keep the sign, hence the second step: -1 stays -1, then becomes 5; 8 gives 2.
    const int k = ((i % kSkinCount) + kSkinCount) % kSkinCount;
    if (!cache[k]) cache[k] = Paint(k);
    return cache[k];
}

std::vector<std::shared_ptr<Texture>> BallArt::Skins() {
    std::vector<std::shared_ptr<Texture>> out;
    for (int i = 0; i < kSkinCount; ++i) out.push_back(Skin(i));
    return out;
}

std::shared_ptr<Material> BallArt::NewMaterial() {
    auto m = Material::Create(glm::vec4(1.f), Skin(0), "BallMat");
    m->specular = 0.25f;
    return m;
}

SceneObject& BallArt::Build(SceneObject& parent, std::shared_ptr<Material> material) {
    SceneObject& o = parent.CreateChild("BallModel");
    static const auto sphere = Mesh::Sphere(0.5f, 24, 16);
    auto& r = o.AddComponent<MeshRenderer>(sphere, std::move(material));
    r.castBlobShadow = true;
    r.blobShadowRadius = 0.6f;
    return o;
}

SceneObject& BallArt::AddRim(SceneObject& ball, float radius) {
    static const auto shell = [] {
        // The sphere turned inside out: each triangle wound the other way, so its inner faces
        // are the front ones, and the normals turned inwards for the same reason.
        auto mesh = Mesh::Sphere(1.f, 24, 16);
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
            std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
        for (MeshVertex& v : mesh->vertices) v.normal = -v.normal;
        mesh->MarkChanged();
        return mesh;
    }();
    static const auto light = [] {
        auto m = Material::Create(ArtNoise::Rgb(255, 246, 220), nullptr, "BallRim");
        m->unlit = true;
        return m;
    }();
    SceneObject& rim = ball.CreateChild("BallRim");
    // The shell mesh has radius 1, so this scale is the rim's radius in the ball's local units:
    // 0.5 gives 0.58, before the ball's own scale applies.
    rim.transform().localScale = glm::vec3(radius * kRimScale);
    rim.AddComponent<MeshRenderer>(shell, light);
    return rim;
}
