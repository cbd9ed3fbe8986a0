/*
 * Builds either of two basketball courts out of textured primitives, with the basket at the origin
 * and play running towards -z. Build finds the court's row in kPlaces, creates a named root,
 * passes it with the row's measures to that row's builder, then adds the light under the same
 * root. Textures and the meshes of repeated shapes are kept in statics and reused, while materials
 * are new for each court. The camera's colours are set separately, through DressCamera.
 */
#include "scenes/art/CourtArt.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtCache.h"
#include "scenes/art/ArtNoise.h"
#include "scenes/art/ModelParts.h"

namespace {
constexpr float kPi = glm::pi<float>();

// Painted lines lie flat on the floor as thin strips; a strip from a to b (x, z) of width w.
void Strip(Mesh& lines, glm::vec2 a, glm::vec2 b, float w, float y) {
    static const auto quad = Mesh::Plane({1.f, 1.f});
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    if (len <= 0.f) return;
    // The angle is measured from +z, the quad's long axis: d = (1, 0) gives 90 degrees and lays
    // the strip along x.
    const float angle = std::atan2(d.x, d.y);
    glm::mat4 m = glm::translate(glm::mat4(1.f), {(a.x + b.x) * 0.5f, y, (a.y + b.y) * 0.5f});
    m = glm::rotate(m, angle, {0.f, 1.f, 0.f});
    // Scaling reaches the quad first, then the turn, then the move. The extra half width, a
    // quarter at each end, makes joined pieces overlap at corners and along arcs.
    m = glm::scale(m, {w, 1.f, len + w * 0.5f});
    lines.Append(*quad, m);
}

// Angles are in radians from +z towards +x, so pi points to -z, away from the baseline. The curve
// is a chain of straight strips: half a turn in 40 segments bends 4.5 degrees at each joint. A
// start angle above the end angle only reverses the drawing order.
void Arc(Mesh& lines, glm::vec2 centre, float radius, float from, float to, float w, float y,
         int segments = 40) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = glm::mix(from, to, float(i) / segments),
                    a1 = glm::mix(from, to, float(i + 1) / segments);
        Strip(lines, centre + radius * glm::vec2(std::sin(a0), std::cos(a0)),
              centre + radius * glm::vec2(std::sin(a1), std::cos(a1)), w, y);
    }
}

// The markings of a half court and a bit of the other half, basket at the origin.
std::shared_ptr<Mesh> DrawCourtLines(float y) {
    auto lines = std::make_shared<Mesh>();
    // The baseline has the largest z: the halfway line lies 14 from it towards -z, and the
    // sidelines end 4 beyond that.
    const float w = 0.06f, b = CourtArt::kBaselineZ, halfWidth = 7.5f, mid = b - 14.f;
    Strip(*lines, {-halfWidth, b}, {halfWidth, b}, w, y);
    Strip(*lines, {-halfWidth, b}, {-halfWidth, mid - 4.f}, w, y);
    Strip(*lines, {halfWidth, b}, {halfWidth, mid - 4.f}, w, y);
    Strip(*lines, {-halfWidth, mid}, {halfWidth, mid}, w, y);
    Arc(*lines, {0.f, mid}, 1.8f, -kPi * 0.5f, -kPi * 1.5f, w, y);
    // The lane and the free-throw circle.
    const float ft = CourtArt::kFreeThrowZ;
    Strip(*lines, {-2.45f, b}, {-2.45f, ft}, w, y);
    Strip(*lines, {2.45f, b}, {2.45f, ft}, w, y);
    Strip(*lines, {-2.45f, ft}, {2.45f, ft}, w, y);
    Arc(*lines, {0.f, ft}, 1.8f, kPi * 0.5f, kPi * 1.5f, w, y);
    // The three-point line: straight in the corners, then the arc round the basket.
    const float r = 6.75f, corner = 6.6f;
    // Where the straight corner lines meet the arc: sqrt(45.5625 - 43.56) is about 1.415, so they
    // end at z = -1.415. The corner distance must not exceed r, or the root has no real value.
    const float meet = -std::sqrt(r * r - corner * corner);
    Strip(*lines, {-corner, b}, {-corner, meet}, w, y);
    Strip(*lines, {corner, b}, {corner, meet}, w, y);
    // Half the arc's sweep, about 77.9 degrees either side of -z. Its ends fall at x = -6.6 and
    // 6.6 with z = -1.415, just where the straight parts stop.
    const float a = std::asin(corner / r);
    Arc(*lines, {0.f, 0.f}, r, kPi + a, kPi - a, w, y, 60);
    // The small restricted-area arc under the basket.
    Arc(*lines, {0.f, 0.f}, 1.25f, kPi * 0.5f, kPi * 1.5f, w, y, 24);
    return lines;
}

// Drawn once per height and shared by every court built after.
std::shared_ptr<Mesh> CourtLines(float y) {
    static ArtCache<float, Mesh> drawn;
    return drawn.Get(y, [y] { return DrawCourtLines(y); });
}

std::shared_ptr<Texture> WoodTexture() {
    static auto t = Texture::PaintOnFirstUse(256, 256, [](float u, float v) {
        // Eight planks across, staggered joints, grain along the planks.
        const float plank = std::floor(u * 8.f);
        // Each plank is shifted by its own amount, so the joints don't line up. With a shift of
        // 0.35, v = 0.6 gives along = 0.95, which is board 1 at 0.9 of its length.
        const float along = v + ArtNoise::Hash(int(plank), 0, 11u) * 0.7f;
        const float joint = std::fmod(along * 2.f, 1.f);
        const float tone = ArtNoise::Hash(int(plank), int(std::floor(along * 2.f)), 13u);
        const float grain = ArtNoise::Fractal({u * 8.f * 6.f, v * 3.f}, 3, 17u, 48);
        glm::vec3 c = glm::mix(glm::vec3(0.80f, 0.58f, 0.36f), glm::vec3(0.90f, 0.69f, 0.45f), tone);
        c *= 0.9f + 0.18f * grain;
        const float seam = std::max(ArtNoise::Line(std::fmod(u * 8.f, 1.f), 0.012f, 0.02f),
                                    ArtNoise::Line(joint, 0.004f, 0.006f));
        c = glm::mix(c, glm::vec3(0.45f, 0.3f, 0.18f), 0.6f * seam);
        return glm::vec4(c, 1.f);
    });
    return t;
}

std::shared_ptr<Texture> AsphaltTexture() {
    static auto t = Texture::PaintOnFirstUse(256, 256, [](float u, float v) {
        const float n = ArtNoise::Fractal({u * 32.f, v * 32.f}, 3, 23u, 32);
        const float speck = ArtNoise::Hash(int(u * 256.f), int(v * 256.f), 29u);
        float g = 0.3f + 0.12f * n + (speck > 0.93f ? 0.1f : 0.f);
        return glm::vec4(g, g, g * 1.04f, 1.f);
    });
    return t;
}

std::shared_ptr<Texture> CrowdTexture() {
    static auto t = Texture::PaintOnFirstUse(256, 64, [](float u, float v) {
        // Rows of seated fans: a head and a shirt of a random colour per seat.
        const int col = int(u * 32.f), row = int(v * 4.f);
        const glm::vec2 cell(std::fmod(u * 32.f, 1.f), std::fmod(v * 4.f, 1.f));
        const float h = ArtNoise::Hash(col, row, 31u);
        const glm::vec3 seat(0.16f, 0.18f, 0.26f);
        if (h < 0.12f) return glm::vec4(seat, 1.f);  // an empty seat
        static const glm::vec3 shirts[] = {{0.85f, 0.2f, 0.2f},   {0.95f, 0.8f, 0.2f}, {0.2f, 0.45f, 0.85f},
                                           {0.95f, 0.95f, 0.95f}, {0.25f, 0.7f, 0.4f}, {0.9f, 0.45f, 0.15f}};
        // Multiplying by 97 lets nearby hashes pick different shirts: 0.50 gives 48 % 6 = 0 and
        // 0.51 gives 49 % 6 = 1.
        const glm::vec3 shirt = shirts[int(h * 97.f) % 6];
        const glm::vec2 headCentre(0.5f, 0.7f);
        // The head is tested before the shirt because they overlap slightly: it reaches down to
        // about 0.546 of the cell and the shirt up to 0.55.
        if (glm::length((cell - headCentre) * glm::vec2(1.f, 1.3f)) < 0.2f)
            return glm::vec4(glm::mix(glm::vec3(0.9f, 0.7f, 0.55f), glm::vec3(0.4f, 0.25f, 0.15f), h), 1.f);
        if (cell.y < 0.55f && std::abs(cell.x - 0.5f) < 0.32f) return glm::vec4(shirt, 1.f);
        return glm::vec4(seat, 1.f);
    });
    return t;
}

std::shared_ptr<Texture> FenceTexture() {
    static auto t = [] {
        auto tex = Texture::PaintOnFirstUse(64, 64, [](float u, float v) {
            // Chain-link diamonds: two sets of diagonal wires.
            const float a = std::fmod(u * 4.f + v * 4.f, 1.f), b = std::fmod(u * 4.f - v * 4.f + 8.f, 1.f);
            // The 8 added in b keeps fmod's argument positive: u * 4 - v * 4 falls as low as -4,
            // and fmod would return a negative remainder there. Subtracting 0.5 puts each wire in
            // the middle of its period.
            const float wire =
                std::max(ArtNoise::Line(a - 0.5f, 0.05f, 0.04f), ArtNoise::Line(b - 0.5f, 0.05f, 0.04f));
            return glm::vec4(0.72f, 0.75f, 0.78f, wire);
        });
        return tex;
    }();
    return t;
}

std::shared_ptr<Texture> WindowsTexture() {
    static auto t = Texture::PaintOnFirstUse(64, 128, [](float u, float v) {
        const int col = int(u * 6.f), row = int(v * 16.f);
        const glm::vec2 cell(std::fmod(u * 6.f, 1.f), std::fmod(v * 16.f, 1.f));
        const bool window = cell.x > 0.2f && cell.x < 0.8f && cell.y > 0.25f && cell.y < 0.8f;
        // A white wall leaves its colour to the material, which tints each building differently.
        if (!window) return glm::vec4(1.f);
        const float lit = ArtNoise::Hash(col, row, 37u);
        return lit > 0.6f ? glm::vec4(1.25f, 1.15f, 0.8f, 1.f) : glm::vec4(0.55f, 0.65f, 0.8f, 1.f);
    });
    return t;
}
void BuildArena(SceneObject& root, const CourtArt::Place& place) {
    constexpr float kBaselineZ = CourtArt::kBaselineZ, kFreeThrowZ = CourtArt::kFreeThrowZ;
    static const auto box = Mesh::Box();
    auto wood = Material::Create(glm::vec4(1.f), WoodTexture(), "Wood");
    wood->mainTextureScale = {14.f, 14.f};
    wood->specular = 0.22f;
    // The extra 6 on each side carries the floor under the side walls: with sideX 15.5 it reaches
    // x = 21.5, and the walls' outer faces are at 21.25.
    const float side = place.sideX, wide = 2.f * (side + 6.f);
    ModelParts::Shape(root, "Floor", Mesh::Plane({wide, 40.f}), wood, {0.f, 0.f, -8.f});
    ModelParts::Shape(root, "Lane", Mesh::Plane({4.9f, kBaselineZ - kFreeThrowZ}),
                      Material::Create(ArtNoise::Rgb(40, 90, 170)),
                      {0.f, 0.004f, (kBaselineZ + kFreeThrowZ) * 0.5f});
    auto paint = Material::Create(ArtNoise::Rgb(250, 250, 248), nullptr, "Lines");
    ModelParts::Shape(root, "Lines", CourtLines(0.008f), paint, glm::vec3(0.f));
    // The run-off beyond the baseline in the team colour.
    ModelParts::Shape(root, "Apron", Mesh::Plane({wide, 4.5f}), Material::Create(ArtNoise::Rgb(40, 90, 170)),
                      {0.f, 0.003f, kBaselineZ + 2.3f});

    // Stands rising behind the baseline and along both sides, full of fans.
    auto crowd = Material::Create(glm::vec4(1.f), CrowdTexture(), "Crowd");
    crowd->mainTextureScale = {4.f, 1.f};
    auto riser = Material::Create(ArtNoise::Rgb(28, 32, 48), nullptr, "Riser");
    for (int step = 0; step < 6; ++step) {
        // y is the top of the step, whose box stands on the floor and is therefore centred at half
        // of y. With a depth of 0.9, the first step's front face lands exactly on backZ.
        const float y = 0.6f + step * 0.75f, z = place.backZ + 0.45f + step * 0.9f;
        ModelParts::Shape(root, "Riser", box, riser, {0.f, y * 0.5f, z}, {wide, y, 0.9f});
        // Each strip of fans sits 0.01 in front of its riser's face and rises from the riser's top
        // to about the next step's top.
        ModelParts::Shape(root, "Fans", Mesh::Quad({wide, 0.75f}), crowd, {0.f, y + 0.37f, z - 0.46f});
    }
    for (float s : {-1.f, 1.f})
        for (int step = 0; step < 5; ++step) {
            const float y = 0.6f + step * 0.75f, x = s * (side + 0.46f + step * 0.9f);
            ModelParts::Shape(root, "SideRiser", box, riser, {x, y * 0.5f, -6.f}, {0.9f, y, 26.f});
            SceneObject& fans = ModelParts::Shape(root, "SideFans", Mesh::Quad({26.f, 0.75f}), crowd,
                                                  {x - s * 0.46f, y + 0.37f, -6.f});
            // The unturned strip at the back faces the court along -z. A turn of s * 90 degrees
            // points the strip at positive x towards -x and the other towards +x.
            fans.transform().SetLocalEulerAngles({0.f, s * 90.f, 0.f});
        }
    // The arena walls and a banner over the stands.
    auto wall = Material::Create(ArtNoise::Rgb(30, 36, 62), nullptr, "Wall");
    ModelParts::Shape(root, "BackWall", box, wall, {0.f, 8.f, place.backZ + 6.8f}, {wide + 4.f, 16.f, 0.5f});
    for (float s : {-1.f, 1.f})
        ModelParts::Shape(root, "SideWall", box, wall, {s * (side + 5.5f), 8.f, -6.f}, {0.5f, 16.f, 40.f});
    static const auto bannerCloth = Texture::PaintOnFirstUse(256, 32, [](float u, float v) {
        const float stripe = std::fmod(u * 12.f, 1.f);
        glm::vec4 c = stripe < 0.5f ? ArtNoise::Rgb(235, 70, 45) : ArtNoise::Rgb(250, 190, 40);
        if (v < 0.15f || v > 0.85f) c = ArtNoise::Rgb(250, 250, 250);
        return c;
    });
    auto banner = Material::Create(glm::vec4(1.f), bannerCloth, "Banner");
    banner->unlit = true;
    ModelParts::Shape(root, "Banner", box, banner, {0.f, 6.1f, place.backZ + 6.2f}, {30.f, 0.8f, 0.1f});
    // Roof lamps: bright emissive panels high above the court.
    auto lamp = Material::Create(ArtNoise::Rgb(255, 250, 230), nullptr, "Lamp");
    lamp->unlit = true;
    for (int i = -2; i <= 2; ++i)
        ModelParts::Shape(root, "Lamp", box, lamp, {i * 4.f, 11.f, 6.f}, {2.2f, 0.2f, 1.2f});
}

void BuildStreetCourt(SceneObject& root, const CourtArt::Place& place) {
    constexpr float kBaselineZ = CourtArt::kBaselineZ, kFreeThrowZ = CourtArt::kFreeThrowZ;
    static const auto box = Mesh::Box();
    auto asphalt = Material::Create(glm::vec4(1.f), AsphaltTexture(), "Asphalt");
    asphalt->mainTextureScale = {10.f, 10.f};
    ModelParts::Shape(root, "Ground", Mesh::Plane({80.f, 80.f}), asphalt, {0.f, 0.f, -10.f});
    ModelParts::Shape(root, "Court", Mesh::Plane({15.f, 17.f}),
                      Material::Create(ArtNoise::Rgb(46, 120, 92), nullptr, "Court"),
                      {0.f, 0.003f, kBaselineZ - 8.5f});
    ModelParts::Shape(root, "Lane", Mesh::Plane({4.9f, kBaselineZ - kFreeThrowZ}),
                      Material::Create(ArtNoise::Rgb(196, 80, 52)),
                      {0.f, 0.005f, (kBaselineZ + kFreeThrowZ) * 0.5f});
    ModelParts::Shape(root, "Lines", CourtLines(0.008f),
                      Material::Create(ArtNoise::Rgb(245, 245, 240), nullptr, "Lines"), glm::vec3(0.f));

    // A chain-link fence round the court on steel posts.
    auto fence = Material::Create(glm::vec4(1.f), FenceTexture(), "Fence");
    fence->transparent = true;
    // Both side fences are turned the same way, so one of them shows its back to the court;
    // drawing both sides keeps it visible.
    fence->doubleSided = true;
    fence->mainTextureScale = {24.f, 4.f};
    auto post = Material::Create(ArtNoise::Rgb(90, 96, 104), nullptr, "Post");
    const float fenceZ = place.backZ, fenceH = 4.f, wide = 2.f * place.sideX, length = 24.f;
    fence->mainTextureScale = {wide, fenceH};
    ModelParts::Shape(root, "FenceBack", Mesh::Quad({wide, fenceH}), fence, {0.f, fenceH * 0.5f, fenceZ});
    for (float side : {-1.f, 1.f}) {
        SceneObject& f = ModelParts::Shape(root, "FenceSide", Mesh::Quad({length, fenceH}), fence,
                                           {side * place.sideX, fenceH * 0.5f, fenceZ - length * 0.5f});
        f.transform().SetLocalEulerAngles({0.f, 90.f, 0.f});
    }
    static const auto postMesh = Mesh::Cylinder(0.05f, 1.f, 8);
    // A sideX of 15.5 gives 5, so 11 posts stand 3.1 apart with the outer ones at the fence's
    // corners. sideX must be at least 3, since posts is a divisor below.
    const int posts = static_cast<int>(place.sideX / 3.f);
    for (int i = -posts; i <= posts; ++i)
        ModelParts::Shape(root, "Post", postMesh, post,
                          {place.sideX * i / posts, fenceH * 0.5f, fenceZ + 0.06f}, {1.f, fenceH, 1.f});
    ModelParts::Shape(root, "Rail", box, post, {0.f, fenceH, fenceZ + 0.06f}, {wide, 0.08f, 0.08f});

    // The city beyond: blocks with lit windows, and a row of trees.
    auto windows = Material::Create(glm::vec4(1.f), WindowsTexture(), "Windows");
    for (int i = 0; i < 11; ++i) {
        // Hashing the loop index gives the same skyline on every build, and the second argument
        // separates height, width and tint. A hash of 0.5 gives h = 15 and w = 7.
        const float h = 8.f + 14.f * ArtNoise::Hash(i, 1, 41u), w = 5.f + 4.f * ArtNoise::Hash(i, 2, 41u);
        const float x = -30.f + i * 6.f;
        // Each building gets its own copy, because colour and texture scale belong to the material
        // and would otherwise change on every block at once.
        auto tint = std::make_shared<Material>(*windows);
        const float t = ArtNoise::Hash(i, 3, 41u);
        tint->color = glm::mix(ArtNoise::Rgb(170, 180, 205), ArtNoise::Rgb(215, 190, 170), t);
        tint->mainTextureScale = {w / 5.f, h / 10.f};
        ModelParts::Shape(root, "Building", box, tint, {x, h * 0.5f, 26.f + 6.f * t}, {w, h, 4.f});
    }
    auto trunk = Material::Create(ArtNoise::Rgb(100, 70, 45), nullptr, "Trunk");
    auto leaves = Material::Create(ArtNoise::Rgb(60, 140, 70), nullptr, "Leaves");
    static const auto trunkMesh = Mesh::Cylinder(0.2f, 1.f, 8);
    static const auto crown = Mesh::Sphere(1.f, 12, 8);
    for (int i = 0; i < 9; ++i) {
        const float x = -20.f + i * 5.f + 1.5f * ArtNoise::Hash(i, 4, 43u);
        const float z = 10.f + 3.f * ArtNoise::Hash(i, 5, 43u), s = 1.4f + 0.8f * ArtNoise::Hash(i, 6, 43u);
        ModelParts::Shape(root, "Trunk", trunkMesh, trunk, {x, 1.2f, z}, {1.f, 2.4f, 1.f});
        // The trunk's top is at 2.4 and the crown's centre is its vertical radius s above that, so
        // the crown rests on the trunk at any size.
        ModelParts::Shape(root, "Crown", crown, leaves, {x, 2.4f + s, z}, glm::vec3(s * 1.3f, s, s * 1.3f));
    }
}

}  // namespace

// sideX and backZ place the inner edge of the stands indoors and the fence outdoors; the painted
// markings don't depend on them. A court without a row here gets the first one from Of.
const std::array<CourtArt::Place, 2> CourtArt::kPlaces{{
    {.court = Court::Indoor, .root = "IndoorCourt", .build = &BuildArena, .sideX = 15.5f, .backZ = 4.75f},
    {.court = Court::Outdoor,
     .root = "OutdoorCourt",
     .build = &BuildStreetCourt,
     .sideX = 15.5f,
     .backZ = 5.f},
}};

const CourtArt::Place& CourtArt::Of(Court court) {
    for (const Place& place : kPlaces)
        if (place.court == court) return place;
    return kPlaces.front();
}

SceneObject& CourtArt::Build(SceneObject& parent, Court court) {
    const Place& place = Of(court);
    SceneObject& root = parent.CreateChild(place.root);
    place.build(root, place);
    // The light hangs under the court's root, so it moves with the court. A caller that also uses
    // AddLight for this court gets a second light.
    AddLight(root, court);
    return root;
}

// Changes just the two background colours, read from the same CourtChoice look that AddLight uses,
// so sky and light stay matched.
void CourtArt::DressCamera(Camera& camera, Court court) {
    const CourtChoice::Look& look = CourtChoice::Of(court).look;
    camera.backgroundColor = ArtNoise::Rgb(look.sky[0], look.sky[1], look.sky[2]);
    camera.backgroundTopColor = ArtNoise::Rgb(look.skyTop[0], look.skyTop[1], look.skyTop[2]);
}

// Works under any parent, so a scene can have a court's light without building the court. Just the
// rotation is set here, and the ambient colour is carried by the light itself.
SceneObject& CourtArt::AddLight(SceneObject& parent, Court court) {
    const CourtChoice::Look& look = CourtChoice::Of(court).look;
    SceneObject& o = parent.CreateChild(look.lightName);
    o.transform().SetLocalEulerAngles(look.lightEuler);
    Light& light = o.AddComponent<Light>();
    light.color = look.lightColour;
    light.intensity = look.lightIntensity;
    light.ambientColor = look.ambient;
    return o;
}
