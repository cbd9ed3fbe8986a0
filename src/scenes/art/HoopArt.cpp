/*
 * Assembles a hoop from scaled boxes, a torus, a cylinder and a generated net. The meshes and the
 * board's picture are built once and shared by all hoops, while materials are created on each
 * Build. With a pole the calls have an order: PlaceRing sets the transform, LocalFloorY converts
 * the world floor through it, and Build takes that as floorY.
 */
#include "scenes/art/HoopArt.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtNoise.h"
#include "scenes/art/ModelParts.h"

namespace {
// A diamond-mesh net as one mesh: strands from the ring down to a narrower bottom opening,
// crossing each other, made of thin boxes.
std::shared_ptr<Mesh> NetMesh(float top, float bottom, float depth, float strand) {
    auto net = std::make_shared<Mesh>();
    const auto piece = Mesh::Box({1.f, 1.f, 1.f});
    // Start angles lie 22.5 degrees apart and a strand shifts 11.25 degrees per row, which makes
    // 16 * 4 * 2 = 128 boxes in one mesh.
    const int strands = 16, rows = 4;
    const float pi = glm::pi<float>();
    auto pointAt = [&](float angle, float t) {
        const float r = glm::mix(top, bottom, t);
        return glm::vec3(std::cos(angle) * r, -depth * t, std::sin(angle) * r);
    };
    auto addStrand = [&](glm::vec3 a, glm::vec3 b) {
        const glm::vec3 d = b - a;
        const float len = glm::length(d);
        const glm::vec3 y = d / len;
        // Builds axes across the strand, so a unit box can become a thin bar from a to b. A strand
        // parallel to the helper vector near +z would make the cross product vanish; these mostly
        // run downward, so it cannot.
        glm::vec3 x = glm::normalize(glm::cross(y, glm::vec3(0.f, 0.f, 1.f) + glm::vec3(0.01f)));
        const glm::vec3 z = glm::cross(x, y);
        glm::mat4 m(1.f);
        m[0] = glm::vec4(x * strand, 0.f);
        m[1] = glm::vec4(y * len, 0.f);
        m[2] = glm::vec4(z * strand, 0.f);
        m[3] = glm::vec4((a + b) * 0.5f, 1.f);
        net->Append(*piece, m);
    };
    for (int s = 0; s < strands; ++s)
        for (int r = 0; r < rows; ++r) {
            const float t0 = float(r) / rows, t1 = float(r + 1) / rows;
            const float a = 2.f * pi * s / strands, step = pi / strands;
            // Each row's strands lean one way and the other, tying into diamonds.
            addStrand(pointAt(a, t0), pointAt(a + step, t1));
            addStrand(pointAt(a + step, t0), pointAt(a, t1));
        }
    return net;
}
}  // namespace

HoopArt::Parts HoopArt::Build(SceneObject& hoop, float floorY, bool withPole) {
    static const auto box = Mesh::Box();
    static const auto ring = Mesh::Torus(kRingRadius, 0.042f, 32, 8);
    static const auto net = NetMesh(kRingRadius * 0.97f, kRingRadius * 0.58f, 2.0f, 0.035f);
    static const auto pole = Mesh::Cylinder(0.5f, 1.f, 16);
    static const auto boardFace = [] {
        const glm::vec4 white = ArtNoise::Rgb(248, 248, 250, 0.9f), red = ArtNoise::Rgb(225, 50, 40);
        auto t = Texture::PaintOnFirstUse(256, 150, [white, red](float u, float v) {
            // A red border and the target square over the ring.
            const float x = u * 8.4f, y = v * 4.9f;
            const float edge = std::min(std::min(x, 8.4f - x), std::min(y, 4.9f - y));
            if (edge < 0.16f) return red;
            // The same 0.7 separates boardBottom from the ring's height below, so the square
            // starts level with the ring: change both together. At sy = 1 the point sx = 1.3 is
            // red and sx = 1 white.
            const float sx = std::abs(x - 4.2f), sy = y - 0.7f;
            const bool square =
                sx < 1.42f && sy > 0.f && sy < 2.2f && (sx > 1.28f || sy < 0.14f || sy > 2.06f);
            return square ? red : white;
        });
        t->wrap = Texture::Wrap::Clamp;
        return t;
    }();
    auto boardMat = Material::Create(glm::vec4(1.f), boardFace, "Backboard");
    boardMat->specular = 0.35f;
    auto rimMat = Material::Create(ArtNoise::Rgb(245, 95, 25), nullptr, "Rim");
    rimMat->specular = 0.6f;
    auto netMat = Material::Create(ArtNoise::Rgb(250, 250, 250), nullptr, "Net");
    netMat->doubleSided = true;
    auto steel = Material::Create(ArtNoise::Rgb(60, 66, 78), nullptr, "Steel");
    steel->specular = 0.3f;
    auto pad = Material::Create(ArtNoise::Rgb(30, 60, 140), nullptr, "Pad");

    Parts parts;
    const float boardBottom = kRingCentre.y - 0.7f;
    SceneObject& board = ModelParts::Shape(hoop, "Backboard", box, boardMat,
                                           {kRingCentre.x, boardBottom + 2.45f, -0.06f}, {8.4f, 4.9f, 0.12f});
    parts.backboard = board;
    ModelParts::Shape(hoop, "BoardPad", box, pad, {kRingCentre.x, boardBottom - 0.08f, -0.06f},
                      {8.5f, 0.2f, 0.2f});
    // Reaches z = 0.09, past the ring's nearest point at 1.109 - 1.046 = 0.063, so board and ring
    // look joined.
    ModelParts::Shape(hoop, "Bracket", box, rimMat, {kRingCentre.x, kRingCentre.y - 0.05f, 0.03f},
                      {0.5f, 0.12f, 0.12f});
    SceneObject& ringObject = ModelParts::Shape(hoop, "Ring", ring, rimMat, kRingCentre);
    parts.ring = ringObject;
    SceneObject& netObject =
        ModelParts::Shape(hoop, "Net", net, netMat, kRingCentre - glm::vec3(0.f, 0.03f, 0.f));
    parts.net = netObject;
    if (withPole) {
        // floorY must lie below top, or the height turns negative.
        const float top = boardBottom + 2.4f, height = top - floorY;
        SceneObject& poleObject = ModelParts::Shape(
            hoop, "Pole", pole, steel, {kRingCentre.x, floorY + height * 0.5f, -2.6f}, {0.7f, height, 0.7f});
        parts.pole = poleObject;
        ModelParts::Shape(hoop, "Arm", box, steel, {kRingCentre.x, boardBottom + 1.6f, -1.35f},
                          {0.35f, 0.35f, 2.5f});
        ModelParts::Shape(hoop, "PolePad", box, pad, {kRingCentre.x, floorY + 3.f, -2.6f}, {1.0f, 6.f, 1.0f});
        ModelParts::Shape(hoop, "Base", box, steel, {kRingCentre.x, floorY + 0.6f, -3.6f}, {3.f, 1.2f, 3.5f});
    }
    return parts;
}

void HoopArt::PlaceRing(SceneObject& hoop, glm::vec3 ringWorld, float yawDegrees) {
    const float s = kRegulationRingRadius / kRingRadius;
    Transform& t = hoop.transform();
    t.localScale = glm::vec3(s);
    t.SetLocalEulerAngles({0.f, yawDegrees, 0.f});
    // Reads the rotation, so the turn must be set first. With yaw 180 and s = 0.215 the offset is
    // about (-0.019, 0.618, -0.239); subtracting it puts the ring's centre on ringWorld.
    const glm::vec3 offset = t.localRotation * (kRingCentre * s);
    t.localPosition = ringWorld - offset;
}

// x and z can stay 0 because PlaceRing turns the hoop only about y. A ring 3.05 above the floor
// gives 2.874 - 3.05 / 0.215, about -11.3.
float HoopArt::LocalFloorY(const SceneObject& hoop, float floorWorldY) {
    return hoop.transform().InverseTransformPoint({0.f, floorWorldY, 0.f}).y;
}
