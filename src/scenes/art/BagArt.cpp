#include "scenes/art/BagArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/SpriteLibrary.h"
#include "platform/render/Texture.h"
#include "scenes/art/ArtNoise.h"

namespace {
using Rgb = glm::vec4;
using glm::vec2;

// Lays colours over each other at one pixel: each shape is given by its signed distance in
// pixels (negative inside) and covers the pixel over `soft` pixels of its edge.
struct Pen {
    Rgb out{0.f};

    void Fill(float distance, Rgb c, float soft = 1.f) {
        const float a = c.a * std::clamp(0.5f - distance / soft, 0.f, 1.f);
        if (a <= 0.f) return;
        const float outA = a + out.a * (1.f - a);
        out = Rgb((glm::vec3(c) * a + glm::vec3(out) * out.a * (1.f - a)) / outA, outA);
    }
};

// Distances, in pixels, y down.
float Disc(vec2 p, vec2 c, float r) {
    return glm::length(p - c) - r;
}
// Near enough to the true distance for the round, short edges painted here.
float Oval(vec2 p, vec2 c, vec2 r) {
    return (glm::length((p - c) / r) - 1.f) * std::min(r.x, r.y);
}
float Rounded(vec2 p, vec2 c, vec2 half, float corner) {
    const vec2 q = glm::abs(p - c) - half + vec2(corner);
    return glm::length(glm::max(q, vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - corner;
}
// The same box turned by `angle` radians about its centre.
float Turned(vec2 p, vec2 c, vec2 half, float corner, float angle) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    const vec2 d = p - c;
    return Rounded(c + vec2(cs * d.x + sn * d.y, -sn * d.x + cs * d.y), c, half, corner);
}
float Line(vec2 p, vec2 a, vec2 b, float halfWidth) {
    const vec2 pa = p - a, ba = b - a;
    const float t = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * t) - halfWidth;
}
// The upper half of a ring (a handle's arch), with round ends.
float Arch(vec2 p, vec2 c, float r, float halfWidth) {
    if (p.y <= c.y) return std::abs(glm::length(p - c) - r) - halfWidth;
    return std::min(glm::length(p - c - vec2(r, 0.f)), glm::length(p - c + vec2(r, 0.f))) - halfWidth;
}
// A four-pointed sparkle.
float Sparkle(vec2 p, vec2 c, float r) {
    const vec2 d = glm::abs(p - c);
    return std::sqrt(d.x) + std::sqrt(d.y) - std::sqrt(r);
}

const Rgb kShadow(0.f, 0.f, 0.f, 0.3f);
const Rgb kStrap = ArtNoise::Rgb(92, 46, 18);
const Rgb kStrapBack = ArtNoise::Rgb(64, 30, 12);
const Rgb kLeatherTop = ArtNoise::Rgb(222, 108, 36);
const Rgb kLeatherBottom = ArtNoise::Rgb(150, 64, 20);
const Rgb kCap = ArtNoise::Rgb(112, 50, 16);
const Rgb kStitch = ArtNoise::Rgb(240, 190, 120, 0.8f);
const Rgb kStripe = ArtNoise::Rgb(246, 232, 206);
const Rgb kBall = ArtNoise::Rgb(240, 124, 40);
const Rgb kSeam = ArtNoise::Rgb(60, 28, 14);
const Rgb kZip = ArtNoise::Rgb(48, 24, 10);
const Rgb kMetal = ArtNoise::Rgb(222, 222, 214);
const Rgb kInside = ArtNoise::Rgb(58, 24, 8);
const Rgb kBill = ArtNoise::Rgb(104, 196, 92);
const Rgb kBillEdge = ArtNoise::Rgb(40, 110, 50);
const Rgb kCoin = ArtNoise::Rgb(255, 206, 56);
const Rgb kCoinRim = ArtNoise::Rgb(196, 122, 16);
const Rgb kWhite(1.f);

// The leather body, lying on its side, its top edge at `top`: the ends, the stripe round the
// middle and the ball on the side.
void Body(Pen& pen, vec2 p, float top) {
    const vec2 centre(128.f, top + 56.f);
    const float body = Rounded(p, centre, {106.f, 56.f}, 44.f);
    const float k = std::clamp((p.y - top) / 112.f, 0.f, 1.f);
    pen.Fill(body, glm::mix(kLeatherTop, kLeatherBottom, k));
    // Light along the top, shade along the bottom.
    pen.Fill(Rounded(p, centre - vec2(0.f, 30.f), {78.f, 9.f}, 9.f), Rgb(1.f, 1.f, 1.f, 0.14f), 4.f);
    pen.Fill(std::max(body, top + 92.f - p.y), Rgb(0.f, 0.f, 0.f, 0.2f));
    pen.Fill(std::max(body, std::abs(p.y - centre.y - 18.f) - 7.f), kStripe);
    for (const float x : {34.f, 222.f}) {
        pen.Fill(Oval(p, {x, centre.y}, {16.f, 46.f}), kCap);
        const float ring = std::abs(Oval(p, {x, centre.y}, {11.f, 40.f})) - 1.2f;
        // Stitches: the ring broken into dashes.
        const float dash =
            std::abs(std::fmod(std::atan2(p.y - centre.y, p.x - x) * 8.f + 20.f, 2.f) - 1.f) - 0.5f;
        pen.Fill(std::max(ring, dash * 4.f), kStitch);
    }
    // The ball: an orange disc in a white ring, with its seams.
    const vec2 ball = centre + vec2(0.f, 4.f);
    pen.Fill(Disc(p, ball, 31.f), kWhite);
    pen.Fill(Disc(p, ball, 27.f), kBall);
    float seam = Line(p, ball - vec2(0.f, 27.f), ball + vec2(0.f, 27.f), 1.6f);
    seam = std::min(seam, Line(p, ball - vec2(27.f, 0.f), ball + vec2(27.f, 0.f), 1.6f));
    seam = std::min(seam, std::abs(Disc(p, ball - vec2(34.f, 0.f), 24.f)) - 1.6f);
    seam = std::min(seam, std::abs(Disc(p, ball + vec2(34.f, 0.f), 24.f)) - 1.6f);
    pen.Fill(std::max(seam, Disc(p, ball, 27.f)), kSeam);
}

Rgb Closed(vec2 p) {
    Pen pen;
    pen.Fill(Oval(p, {128.f, 206.f}, {98.f, 11.f}), kShadow, 6.f);
    pen.Fill(Arch(p, {128.f, 96.f}, 44.f, 6.f), kStrapBack);
    pen.Fill(Arch(p, {128.f, 102.f}, 52.f, 7.f), kStrap);
    Body(pen, p, 90.f);
    // The zip along the top, its teeth, and the pull hanging from it.
    const float track = Line(p, {62.f, 100.f}, {194.f, 100.f}, 4.f);
    pen.Fill(track, kZip);
    pen.Fill(
        std::max(Line(p, {64.f, 100.f}, {192.f, 100.f}, 2.5f), std::abs(std::fmod(p.x, 6.f) - 3.f) - 1.4f),
        kMetal);
    pen.Fill(std::abs(Disc(p, {184.f, 102.f}, 4.f)) - 1.5f, kMetal);
    pen.Fill(Rounded(p, {184.f, 116.f}, {5.f, 10.f}, 3.f), kMetal);
    // The handles' ends, stitched onto the body.
    for (const float x : {76.f, 180.f}) pen.Fill(Rounded(p, {x, 106.f}, {9.f, 8.f}, 2.f), kStrap);
    return pen.out;
}

Rgb Open(vec2 p) {
    Pen pen;
    pen.Fill(Oval(p, {128.f, 206.f}, {98.f, 11.f}), kShadow, 6.f);
    pen.Fill(Arch(p, {128.f, 104.f}, 56.f, 6.f), kStrapBack);
    // The open mouth, then the prize standing up out of it.
    pen.Fill(Oval(p, {128.f, 104.f}, {98.f, 24.f}), kInside);
    struct Bill {
        vec2 centre;
        float angle;
    };
    for (const Bill& b :
         {Bill{{92.f, 78.f}, -0.38f}, Bill{{160.f, 74.f}, 0.3f}, Bill{{126.f, 64.f}, 0.04f}}) {
        pen.Fill(Turned(p, b.centre, {22.f, 38.f}, 4.f, b.angle), kBillEdge);
        pen.Fill(Turned(p, b.centre, {18.f, 34.f}, 3.f, b.angle), kBill);
        pen.Fill(std::abs(Disc(p, b.centre, 9.f)) - 1.5f, kBillEdge);
    }
    for (const glm::vec3 c :
         {glm::vec3(70.f, 100.f, 15.f), glm::vec3(186.f, 96.f, 16.f), glm::vec3(110.f, 96.f, 13.f),
          glm::vec3(150.f, 100.f, 14.f), glm::vec3(132.f, 86.f, 15.f)}) {
        pen.Fill(Disc(p, {c.x, c.y}, c.z), kCoinRim);
        pen.Fill(Disc(p, {c.x, c.y - 1.f}, c.z - 3.f), kCoin);
        pen.Fill(std::abs(Disc(p, {c.x, c.y - 1.f}, c.z - 7.f)) - 1.f, kCoinRim);
    }
    Body(pen, p, 104.f);
    // The front lip of the mouth, with the open zip along it.
    const float lip = std::max(std::abs(Oval(p, {128.f, 104.f}, {98.f, 24.f})) - 4.f, 104.f - p.y);
    pen.Fill(lip, kLeatherTop);
    pen.Fill(std::max(std::abs(Oval(p, {128.f, 104.f}, {96.f, 22.f})) - 1.5f, 104.f - p.y), kMetal);
    for (const glm::vec3 s : {glm::vec3(44.f, 52.f, 11.f), glm::vec3(210.f, 44.f, 9.f),
                              glm::vec3(170.f, 24.f, 7.f), glm::vec3(84.f, 22.f, 6.f)})
        pen.Fill(Sparkle(p, {s.x, s.y}, s.z), kWhite);
    return pen.out;
}

// Rays of light round a bright middle, fading out well inside the picture.
Rgb Glow(vec2 p) {
    const vec2 d = p - vec2(128.f, 112.f);
    const float r = glm::length(d) / 110.f;
    const float fade = std::pow(std::clamp(1.f - r, 0.f, 1.f), 1.6f);
    const float rays = 0.45f + 0.55f * std::max(0.f, std::cos(std::atan2(d.y, d.x) * 9.f));
    return {1.f, 0.86f, 0.32f, std::clamp(fade * rays + fade * fade * 0.5f, 0.f, 1.f)};
}

std::shared_ptr<Texture> PaintBag(const std::string& name, const std::function<Rgb(vec2)>& picture) {
    auto t = Texture::PaintOnFirstUse(
        BagArt::kWidth, BagArt::kHeight,
        [picture](float u, float v) {
            return picture({u * BagArt::kWidth, (1.f - v) * BagArt::kHeight});
        },
        name);
    t->wrap = Texture::Wrap::Clamp;
    return t;
}
}  // namespace

void BagArt::RegisterAll() {
    const std::pair<const char*, Rgb (*)(vec2)> pictures[] = {
        {kClosed, Closed}, {kOpen, Open}, {kGlow, Glow}};
    for (const auto& [name, picture] : pictures)
        if (!SpriteLibrary::Has(name))
            SpriteLibrary::Register(name, [n = name, p = picture] { return PaintBag(n, p); });
}

std::vector<std::string> BagArt::Names() {
    return {kClosed, kOpen, kGlow};
}
