/*
 * Draws the game's icons from arithmetic: a symbol is a function giving a point's signed distance
 * to its outline, and a picture is a stack of such shapes with colours, painted back to front.
 * Entries pairs each icon name with a painter, and RegisterAll hands the painters to
 * SpriteLibrary. A painter, once called, runs one icon builder, which ends in Paint. The pixels
 * are computed later still, on the texture's first use, so shapes must own copies of the locals
 * they need.
 */
#include "scenes/art/IconArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "core/MeterBands.h"
#include "platform/render/SpriteLibrary.h"
#include "scenes/art/ArtNoise.h"
#include "scenes/art/CharacterArt.h"

namespace {
using Rgb = glm::vec4;
// Signed distance in pixels of the picture (negative inside), at a point with y down.
using Shape = std::function<float(glm::vec2)>;

// The gradient spans the whole picture's height, not the shape's own, so a small shape shows just
// a slice of it. The coin's star, from about y = 38 to 89 of 128, runs from 30 to 69 percent of
// the way between its two colours.
struct Layer {
    Shape shape;
    Rgb top, bottom;  // a vertical gradient over the picture
};

// Paints layers over each other, smoothing every edge over one pixel.
std::shared_ptr<Texture> Paint(const std::string& name, int w, int h, std::vector<Layer> layers) {
    // The painter holds the size and the layers by value because it can run after Paint has
    // returned.
    auto t = Texture::PaintOnFirstUse(
        w, h,
        [w, h, layers = std::move(layers)](float u, float v) {
            // v grows upward while the shapes are written with y down, hence the flip: v = 1 is y
            // = 0.
            const glm::vec2 p(u * float(w), (1.f - v) * float(h));
            glm::vec4 out(0.f);
            for (const Layer& l : layers) {
                // Coverage falls from 1 half a pixel inside the edge to 0 half a pixel outside,
                // with 0.5 on the edge itself. Shapes must therefore return distances in pixels; a
                // scaled distance would blur or harden the edge.
                const float cover = std::clamp(0.5f - l.shape(p), 0.f, 1.f);
                if (cover <= 0.f) continue;
                const glm::vec4 c = glm::mix(l.top, l.bottom, 1.f - v);
                const float a = c.a * cover;
                // "Over" with straight alpha.
                const float outA = a + out.a * (1.f - a);
                // Dividing by outA turns the weighted sum back into a plain colour. A transparent
                // layer over an empty pixel has outA = 0, and the division would give NaN.
                if (outA > 0.f)
                    out = glm::vec4((glm::vec3(c) * a + glm::vec3(out) * out.a * (1.f - a)) / outA, outA);
            }
            return out;
        },
        name);
    t->wrap = Texture::Wrap::Clamp;
    return t;
}

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}
// The half size includes the corners: the box is shrunk by r, measured, then grown by r again, so
// r must not exceed the smaller half. For the speaker's box the edge point (51, 64) gives q = (2,
// -9) and 2 + 0 - 2 = 0.
float RoundBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r) {
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}
// A stroke of half-width r from a to b.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    // Finds the nearest point of the line and holds it between the ends, which makes them round. a
    // and b must differ, or this is 0 / 0.
    const float t = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * t) - r;
}
// A convex polygon, corners in clockwise order on screen (y down).
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    // The largest distance past an edge decides. The corner order makes -n point outward: along a
    // top edge running right, e = (1, 0) and -n = (0, -1), which is up. The other order would flip
    // the normals, and a repeated corner has no direction to normalize. Taking a number off the
    // result moves the sides outward and keeps the corners sharp.
    float d = -1e9f;
    for (size_t i = 0; i < v.size(); ++i) {
        const glm::vec2 a = v[i], b = v[(i + 1) % v.size()];
        const glm::vec2 e = glm::normalize(b - a);
        const glm::vec2 n(-e.y, e.x);
        d = std::max(d, glm::dot(p - a, -n));
    }
    return d;
}
// The smaller distance wins, so a point is inside when it lies in either shape.
float Union(float a, float b) {
    return std::min(a, b);
}
// Cuts b out of a, so the order of arguments matters. Negating b swaps its inside and outside, and
// the maximum then asks for a point inside a and outside b.
float Subtract(float a, float b) {
    return std::max(a, -b);
}
// A five-pointed star (point up), outer radius r: fold the plane into one spike's wedge.
float Star(glm::vec2 p, glm::vec2 c, float r) {
    // k1 and k2 are unit normals of two mirror lines. Reflecting across them and taking abs of x
    // brings every point next to the same edge, so one edge stands for all ten.
    const glm::vec2 k1(0.809016994f, -0.587785252f), k2(-k1.x, k1.y);
    glm::vec2 q(std::abs(p.x - c.x), c.y - p.y);  // y up from here on
    q -= 2.f * std::max(glm::dot(k1, q), 0.f) * k1;
    q -= 2.f * std::max(glm::dot(k2, q), 0.f) * k2;
    q.x = std::abs(q.x);
    q.y -= r;
    // The edge from a spike's tip to the inner corner beside it, per unit of r. That corner lies
    // at half the outer radius: for r = 60 it is at (17.6, 24.3) from the centre, 30 away.
    const glm::vec2 ba = 0.5f * glm::vec2(-k1.y, k1.x) - glm::vec2(0.f, 1.f);
    const float h = std::clamp(glm::dot(q, ba) / glm::dot(ba, ba), 0.f, r);
    // Negative on the centre's side of the edge: at the centre itself q = (0, -r), which gives
    // about -0.29 * r.
    const float side = q.y * ba.x - q.x * ba.y;
    return glm::length(q - ba * h) * (side < 0.f ? -1.f : 1.f);
}
// An arc of a ring from angle a0 to a1 (radians, clockwise on screen from +x).
float Arc(glm::vec2 p, glm::vec2 c, float r, float halfWidth, float a0, float a1) {
    const glm::vec2 d = p - c;
    // atan2 gives -pi to pi, so the angle is raised by whole turns until it reaches a0. With a0 =
    // -0.35 pi and a1 = 1.3 pi, a point at -0.9 pi becomes 1.1 pi and lies in the sweep. The angle
    // is never lowered, so a0 must not be below -pi.
    float a = std::atan2(d.y, d.x);
    while (a < a0) a += 2.f * glm::pi<float>();
    if (a <= a1) return std::abs(glm::length(d) - r) - halfWidth;
    // Outside the sweep the nearest part of the stroke is taken to be one of its ends, which makes
    // them round.
    const glm::vec2 e0 = c + r * glm::vec2(std::cos(a0), std::sin(a0));
    const glm::vec2 e1 = c + r * glm::vec2(std::cos(a1), std::sin(a1));
    return std::min(glm::length(p - e0), glm::length(p - e1)) - halfWidth;
}

// The symbols' coordinates are written out for this size, so changing it alone would not rescale
// them.
constexpr int kSize = 128;
const glm::vec2 kCentre(64.f, 64.f);
const Rgb kWhite(1.f);
const Rgb kShade(0.f, 0.f, 0.f, 0.25f);

// A round button face: a soft drop shadow, a darker rim, a lighter-to-darker disc, the symbol
// in white over a faint shadow.
std::shared_ptr<Texture> RoundButton(const std::string& name, Rgb colour, Shape symbol) {
    // Scaling a colour scales its alpha too, and 0.62 would leave the rim see-through, so the disc
    // layers take only the rgb part and set alpha to 1.
    const Rgb light = glm::min(colour * 1.25f, Rgb(1.f)), dark = colour * 0.62f;
    // The drop shadow reaches y = 64 + 4 + 58 = 126, still inside the 128 pixels, and the two
    // discs leave a rim 6 wide. Sampling the symbol 3 pixels higher draws its shadow 3 pixels
    // lower.
    std::vector<Layer> layers{
        {[](glm::vec2 p) { return Circle(p, kCentre + glm::vec2(0.f, 4.f), 58.f); }, kShade, kShade},
        {[](glm::vec2 p) { return Circle(p, kCentre, 58.f); }, Rgb(glm::vec3(dark), 1.f),
         Rgb(glm::vec3(dark), 1.f)},
        {[](glm::vec2 p) { return Circle(p, kCentre, 52.f); }, Rgb(glm::vec3(light), 1.f),
         Rgb(glm::vec3(colour * 0.85f), 1.f)},
        {[symbol](glm::vec2 p) { return symbol(p - glm::vec2(0.f, 3.f)); }, kShade, kShade},
        {symbol, kWhite, kWhite},
    };
    return Paint(name, kSize, kSize, std::move(layers));
}

// The box and the cone's narrow end both span y = 53 to 75 and overlap from x = 44 to 51, so they
// join without a gap. The cone ends at x = 64, which leaves room on the right for the waves or the
// cross.
float Speaker(glm::vec2 p) {
    const float box = RoundBox(p, {42.f, 64.f}, {9.f, 11.f}, 2.f);
    const float cone = Polygon(p, {{44.f, 53.f}, {64.f, 36.f}, {64.f, 92.f}, {44.f, 75.f}});
    return Union(box, cone);
}

// The ball's seams over an orange disc.
std::shared_ptr<Texture> BallIcon(const std::string& name, bool used) {
    // The used ball's greys have alpha 0.7, but its discs stack: over the shadow and the
    // seam-coloured disc the body comes to 0.7 + 0.3 * 0.775, about 0.93.
    const Rgb orange = used ? Rgb(0.42f, 0.42f, 0.46f, 0.7f) : ArtNoise::Rgb(240, 120, 40);
    const Rgb deep = used ? Rgb(0.3f, 0.3f, 0.34f, 0.7f) : ArtNoise::Rgb(196, 80, 22);
    const Rgb seam = used ? Rgb(0.2f, 0.2f, 0.24f, 0.7f) : ArtNoise::Rgb(60, 30, 20);
    auto seams = [](glm::vec2 p) {
        float d = Segment(p, {64.f, 10.f}, {64.f, 118.f}, 3.f);
        d = Union(d, Segment(p, {10.f, 64.f}, {118.f, 64.f}, 3.f));
        // abs turns a disc into its outline, 6 wide once 3 is taken off. These circles are centred
        // outside the ball and cross its middle line at x = 46 and x = 82.
        d = Union(d, std::abs(Circle(p, {-6.f, 64.f}, 52.f)) - 3.f);
        d = Union(d, std::abs(Circle(p, {134.f, 64.f}, 52.f)) - 3.f);
        // Clips the seams to the ball; the side circles would otherwise run on outside it.
        return std::max(d, Circle(p, kCentre, 52.f));
    };
    return Paint(
        name, kSize, kSize,
        {{[](glm::vec2 p) { return Circle(p, kCentre + glm::vec2(0.f, 3.f), 56.f); }, kShade, kShade},
         {[](glm::vec2 p) { return Circle(p, kCentre, 56.f); }, seam, seam},
         {[](glm::vec2 p) { return Circle(p, kCentre, 52.f); }, orange, deep},
         {seams, seam, seam},
         {[](glm::vec2 p) {
              return Circle(p, {46.f, 40.f}, 12.f);
          },
          Rgb(1.f, 1.f, 1.f, 0.25f), Rgb(1.f, 1.f, 1.f, 0.25f)}});
}

// The star reaches 60 above its centre but only about 48.5 below, so a centre at y = 66 spans y =
// 6 to 114.5. Taking 2 off the distance grows the star and adding 4 shrinks it, which leaves a rim
// 6 wide.
std::shared_ptr<Texture> StarIcon(const std::string& name, bool filled) {
    const Rgb gold = filled ? ArtNoise::Rgb(255, 214, 60) : ArtNoise::Rgb(120, 125, 140);
    const Rgb deep = filled ? ArtNoise::Rgb(240, 150, 20) : ArtNoise::Rgb(85, 90, 105);
    const Rgb rim = filled ? ArtNoise::Rgb(170, 90, 10) : ArtNoise::Rgb(60, 62, 75);
    return Paint(name, kSize, kSize,
                 {{[](glm::vec2 p) {
                       return Star(p, {64.f, 70.f}, 60.f) - 2.f;
                   },
                   kShade, kShade},
                  {[](glm::vec2 p) {
                       return Star(p, {64.f, 66.f}, 60.f) - 2.f;
                   },
                   rim, rim},
                  {[](glm::vec2 p) {
                       return Star(p, {64.f, 66.f}, 60.f) + 4.f;
                   },
                   gold, deep}});
}

// The ring inside the coin is the outline of a disc of radius 42, from 39.5 to 44.5, well within
// the gold disc of 52.
std::shared_ptr<Texture> CoinIcon(const std::string& name) {
    const Rgb gold = ArtNoise::Rgb(255, 210, 60), deep = ArtNoise::Rgb(230, 150, 20),
              rim = ArtNoise::Rgb(170, 100, 10);
    return Paint(
        name, kSize, kSize,
        {{[](glm::vec2 p) { return Circle(p, kCentre + glm::vec2(0.f, 4.f), 58.f); }, kShade, kShade},
         {[](glm::vec2 p) { return Circle(p, kCentre, 58.f); }, rim, rim},
         {[](glm::vec2 p) { return Circle(p, kCentre, 52.f); }, gold, deep},
         {[](glm::vec2 p) { return std::abs(Circle(p, kCentre, 42.f)) - 2.5f; }, deep, deep},
         {[](glm::vec2 p) {
              return Star(p, {64.f, 66.f}, 28.f);
          },
          Rgb(1.f, 0.97f, 0.75f, 1.f), gold}});
}

// Each box is painted over the one before: the green one is 5 smaller on every side, so that much
// of the dark one stays visible as a rim.
std::shared_ptr<Texture> CashIcon(const std::string& name) {
    const Rgb green = ArtNoise::Rgb(110, 200, 90), deep = ArtNoise::Rgb(50, 140, 60),
              rim = ArtNoise::Rgb(30, 90, 40);
    return Paint(name, kSize, kSize,
                 {{[](glm::vec2 p) {
                       return RoundBox(p, {64.f, 70.f}, {58.f, 34.f}, 8.f);
                   },
                   kShade, kShade},
                  {[](glm::vec2 p) {
                       return RoundBox(p, kCentre, {58.f, 34.f}, 8.f);
                   },
                   rim, rim},
                  {[](glm::vec2 p) {
                       return RoundBox(p, kCentre, {53.f, 29.f}, 5.f);
                   },
                   green, deep},
                  {[](glm::vec2 p) {
                       return std::abs(RoundBox(p, kCentre, {45.f, 21.f}, 3.f)) - 1.5f;
                   },
                   rim, rim},
                  {[](glm::vec2 p) { return Circle(p, kCentre, 15.f); }, Rgb(0.85f, 0.97f, 0.8f, 1.f),
                   Rgb(0.85f, 0.97f, 0.8f, 1.f)},
                  // A dollar sign: an S of two arcs and the bar through it.
                  {[](glm::vec2 p) {
                       // The upper arc runs clockwise from its bottom over the left and top to its
                       // right side, the lower one from its top over the right and bottom to its
                       // left. They join at (64, 64), since 58 + 6 = 70 - 6.
                       const float s = Union(
                           Arc(p, {64.f, 58.f}, 6.f, 2.f, glm::pi<float>() * 0.5f, glm::pi<float>() * 2.f),
                           Arc(p, {64.f, 70.f}, 6.f, 2.f, -glm::pi<float>() * 0.5f, glm::pi<float>()));
                       return Union(s, Segment(p, {64.f, 46.f}, {64.f, 82.f}, 1.5f));
                   },
                   rim, rim}});
}

std::shared_ptr<Texture> LockIcon(const std::string& name) {
    const Rgb body = ArtNoise::Rgb(255, 200, 60), deep = ArtNoise::Rgb(225, 140, 25),
              rim = ArtNoise::Rgb(120, 70, 15);
    const Rgb steel = ArtNoise::Rgb(200, 205, 215);
    return Paint(
        name, kSize, kSize,
        {{[](glm::vec2 p) {
              return RoundBox(p, {64.f, 84.f}, {44.f, 36.f}, 10.f);
          },
          kShade, kShade},
         {[](glm::vec2 p) {
              // Half a ring, clockwise from the left over the top to the right. Its ends at y = 52
              // lie behind the body, whose top edge is at 82 - 36 = 46, so the body has to be
              // painted later.
              return Arc(p, {64.f, 52.f}, 26.f, 8.f, glm::pi<float>(), 2.f * glm::pi<float>());
          },
          steel, steel},
         {[](glm::vec2 p) {
              // The legs stand at 64 - 26 = 38 and 64 + 26 = 90, in line with the arc's ends.
              return Segment(p, {38.f, 52.f}, {38.f, 62.f}, 8.f);
          },
          steel, steel},
         {[](glm::vec2 p) {
              return Segment(p, {90.f, 52.f}, {90.f, 62.f}, 8.f);
          },
          steel, steel},
         {[](glm::vec2 p) {
              return RoundBox(p, {64.f, 82.f}, {44.f, 36.f}, 10.f);
          },
          rim, rim},
         {[](glm::vec2 p) {
              return RoundBox(p, {64.f, 82.f}, {39.f, 31.f}, 7.f);
          },
          body, deep},
         {[](glm::vec2 p) {
              return Union(Circle(p, {64.f, 76.f}, 8.f), Segment(p, {64.f, 78.f}, {64.f, 96.f}, 3.5f));
          },
          rim, rim}});
}

// A court in a round frame: the hoop on its post over the floor, under the open sky and its sun
// outdoors, under the hall's roof and two lamps with their beams indoors.
std::shared_ptr<Texture> CourtIcon(const std::string& name, bool indoor) {
    const Rgb rim = indoor ? ArtNoise::Rgb(70, 45, 110) : ArtNoise::Rgb(30, 95, 160);
    const Rgb skyTop = indoor ? ArtNoise::Rgb(36, 28, 64) : ArtNoise::Rgb(95, 180, 250);
    const Rgb skyBottom = indoor ? ArtNoise::Rgb(92, 62, 128) : ArtNoise::Rgb(190, 230, 255);
    const Rgb floorTop = indoor ? ArtNoise::Rgb(236, 178, 96) : ArtNoise::Rgb(96, 186, 84);
    const Rgb floorBottom = indoor ? ArtNoise::Rgb(186, 116, 48) : ArtNoise::Rgb(52, 132, 58);
    const Rgb lamp = ArtNoise::Rgb(255, 236, 150), beam(1.f, 0.95f, 0.7f, 0.22f);
    const Rgb steel = ArtNoise::Rgb(150, 156, 170), orange = ArtNoise::Rgb(240, 110, 30);
    // Keeps a shape off the rim. The sun and the lamps need no clipping: their farthest points are
    // 39.6 + 11 = 50.6 and 44.8 + 6 = 50.8 from the centre, under 52.
    auto inFrame = [](float d, glm::vec2 p) { return std::max(d, Circle(p, kCentre, 52.f)); };
    std::vector<Layer> layers{
        {[](glm::vec2 p) { return Circle(p, kCentre + glm::vec2(0.f, 4.f), 58.f); }, kShade, kShade},
        {[](glm::vec2 p) { return Circle(p, kCentre, 58.f); }, rim, rim},
        {[](glm::vec2 p) { return Circle(p, kCentre, 52.f); }, skyTop, skyBottom},
    };
    if (indoor) {
        // The roof's beam across the top, the lamps hanging from it and their light.
        layers.push_back({[=](glm::vec2 p) {
                              return inFrame(RoundBox(p, {64.f, 22.f}, {60.f, 4.f}, 1.f), p);
                          },
                          steel, steel});
        // x is captured by value below; painting happens after the loop, when a reference would
        // dangle.
        for (const float x : {36.f, 92.f}) {
            layers.push_back(
                {[=](glm::vec2 p) {
                     // The cone widens from 10 to 44 pixels and runs down to y = 96. The floor,
                     // painted later from y = 88, cuts it off at the horizon.
                     return inFrame(
                         Polygon(p, {{x - 5.f, 30.f}, {x + 5.f, 30.f}, {x + 22.f, 96.f}, {x - 22.f, 96.f}}),
                         p);
                 },
                 beam, beam});
            layers.push_back({[=](glm::vec2 p) { return Circle(p, {x, 29.f}, 6.f); }, lamp, lamp});
        }
    } else {
        layers.push_back({[](glm::vec2 p) {
                              return Circle(p, {36.f, 36.f}, 11.f);
                          },
                          ArtNoise::Rgb(255, 226, 90), ArtNoise::Rgb(255, 190, 60)});
    }
    // The floor with a white line across it, the post, the board with its square, rim and net.
    layers.push_back({[=](glm::vec2 p) { return inFrame(88.f - p.y, p); }, floorTop, floorBottom});
    // Covers y = 100.5 to 103.5, just below the post's rounded foot at 96 + 3 = 99.
    layers.push_back({[=](glm::vec2 p) { return inFrame(std::abs(p.y - 102.f) - 1.5f, p); }, kWhite, kWhite});
    // Goes in before the board, which spans y = 32 to 60 and so hides the post's upper end.
    layers.push_back({[](glm::vec2 p) { return Segment(p, {64.f, 52.f}, {64.f, 96.f}, 3.f); }, steel, steel});
    layers.push_back({[](glm::vec2 p) {
                          return RoundBox(p, {64.f, 46.f}, {22.f, 14.f}, 2.f);
                      },
                      kWhite, Rgb(0.86f, 0.88f, 0.92f, 1.f)});
    layers.push_back({[](glm::vec2 p) {
                          return std::abs(RoundBox(p, {64.f, 50.f}, {8.f, 6.f}, 1.f)) - 1.2f;
                      },
                      orange, orange});
    layers.push_back({[](glm::vec2 p) {
                          // The cords start at y = 61 and draw in from 14 to 8 pixels apart. The
                          // rim comes after them and covers their upper ends.
                          float d = Segment(p, {57.f, 61.f}, {60.f, 74.f}, 1.f);
                          d = Union(d, Segment(p, {71.f, 61.f}, {68.f, 74.f}, 1.f));
                          d = Union(d, Segment(p, {64.f, 61.f}, {64.f, 74.f}, 1.f));
                          return Union(d, Segment(p, {58.f, 68.f}, {70.f, 68.f}, 0.8f));
                      },
                      kWhite, kWhite});
    layers.push_back({[](glm::vec2 p) {
                          return Segment(p, {54.f, 60.f}, {74.f, 60.f}, 2.2f);
                      },
                      orange, orange});
    return Paint(name, kSize, kSize, std::move(layers));
}

// i indexes both tables directly and must lie in 0 to kAvatarCount - 1, as Entries passes it. The
// tables list six colours each, so a larger kAvatarCount needs more of them.
std::shared_ptr<Texture> AvatarIcon(const std::string& name, int i) {
    static const Rgb backs[IconArt::kAvatarCount] = {
        ArtNoise::Rgb(80, 150, 240),  ArtNoise::Rgb(240, 110, 90), ArtNoise::Rgb(90, 200, 130),
        ArtNoise::Rgb(170, 110, 230), ArtNoise::Rgb(250, 190, 60), ArtNoise::Rgb(60, 190, 200)};
    static const Rgb shirts[IconArt::kAvatarCount] = {
        ArtNoise::Rgb(220, 40, 50), ArtNoise::Rgb(30, 70, 160), ArtNoise::Rgb(250, 250, 250),
        ArtNoise::Rgb(30, 30, 40),  ArtNoise::Rgb(30, 140, 70), ArtNoise::Rgb(240, 140, 30)};
    const CharacterArt::Look look = CharacterArt::RosterLook(i);
    const Rgb back = backs[i], skin = look.skin, hair = look.hair, shirt = shirts[i];
    // i % 3 picks the head: 0 short hair, 1 long hair, 2 a cap. The cap takes the shirt colour
    // three places on, so with six avatars number 2 has a white shirt and an orange cap.
    const bool longHair = i % 3 == 1, cap = i % 3 == 2;
    const Rgb capColour = shirts[(i + 3) % IconArt::kAvatarCount];
    // The shirt's box runs down to y = 158 and would spill over the white ring; the clip holds it
    // inside the coloured disc.
    auto inDisc = [](Shape s) {
        return [s](glm::vec2 p) { return std::max(s(p), Circle(p, kCentre, 58.f)); };
    };
    std::vector<Layer> layers{
        {[](glm::vec2 p) { return Circle(p, kCentre, 62.f); }, kWhite, Rgb(0.86f, 0.88f, 0.92f, 1.f)},
        {[](glm::vec2 p) { return Circle(p, kCentre, 58.f); }, glm::min(back * 1.2f, Rgb(1.f)), back * 0.8f},
        {inDisc([](glm::vec2 p) {
             return RoundBox(p, {64.f, 128.f}, {44.f, 30.f}, 24.f);
         }),
         shirt, shirt * 0.85f},
        {inDisc([](glm::vec2 p) {
             return RoundBox(p, {64.f, 94.f}, {9.f, 10.f}, 3.f);
         }),
         skin * 0.85f, skin * 0.85f},
    };
    // Painted before the head, so the face covers its middle and the hair shows around it. Long
    // hair also gets the crescent on top further down.
    if (longHair)
        layers.push_back({[](glm::vec2 p) {
                              return RoundBox(p, {64.f, 66.f}, {30.f, 30.f}, 16.f);
                          },
                          hair, hair});
    layers.push_back({[](glm::vec2 p) { return Circle(p, {64.f, 60.f}, 26.f); }, skin, skin});
    if (cap) {
        layers.push_back(
            {[](glm::vec2 p) {
                 // The box removes everything from y = 56 down, leaving a dome from y = 28 over a
                 // head whose top is at 34.
                 return Subtract(Circle(p, {64.f, 56.f}, 28.f), RoundBox(p, {64.f, 74.f}, {40.f, 18.f}, 0.f));
             },
             capColour, capColour});
        layers.push_back({[](glm::vec2 p) {
                              return RoundBox(p, {80.f, 55.f}, {22.f, 4.f}, 4.f);
                          },
                          capColour * 0.8f, capColour * 0.8f});
    } else {
        layers.push_back({[](glm::vec2 p) {
                              // The second disc sits 14 lower and cuts the first to a crescent: on
                              // the middle line hair runs from 54 - 27 = 27 to 68 - 26 = 42.
                              return Subtract(Circle(p, {64.f, 54.f}, 27.f), Circle(p, {64.f, 68.f}, 26.f));
                          },
                          hair, hair});
    }
    const Rgb eye = ArtNoise::Rgb(35, 30, 30);
    layers.push_back({[](glm::vec2 p) {
                          return Union(Circle(p, {55.f, 62.f}, 3.2f), Circle(p, {73.f, 62.f}, 3.2f));
                      },
                      eye, eye});
    layers.push_back({[](glm::vec2 p) {
                          // Angles run clockwise with y down, so the sweep from 0.5 to pi - 0.5
                          // passes the bottom and gives a smile.
                          return Arc(p, {64.f, 68.f}, 9.f, 1.8f, 0.5f, glm::pi<float>() - 0.5f);
                      },
                      Rgb(0.55f, 0.25f, 0.2f, 1.f), Rgb(0.55f, 0.25f, 0.2f, 1.f)});
    // Paint's blending needs alpha between 0 and 1, and the shading factors above scale alpha
    // along with the colour, so the range is enforced here for the whole list.
    for (Layer& l : layers) {
        l.top.a = std::max(l.top.a, 0.f);
        l.bottom.a = std::max(l.bottom.a, 0.f);
        l.top = Rgb(glm::vec3(l.top), std::min(1.f, l.top.a));
        l.bottom = Rgb(glm::vec3(l.bottom), std::min(1.f, l.bottom.a));
    }
    return Paint(name, kSize, kSize, std::move(layers));
}

// The meter's track: early in amber, perfect in green (with a bright edge), late in red, as long
// as their shares of the sweep, inside a dark rounded frame.
std::shared_ptr<Texture> MeterTrack(const std::string& name) {
    constexpr int w = 512, h = 64;
    const float x0 = 8.f, x1 = float(w) - 8.f;
    // Maps a sweep value linearly onto the track: kSweepStart lands on x = 8, kSweepEnd on 504 and
    // the value halfway on 256. The two ends must differ.
    auto at = [&](float value) {
        return x0 + (x1 - x0) * (value - MeterBands::kSweepStart) /
                        (MeterBands::kSweepEnd - MeterBands::kSweepStart);
    };
    const float perfectFrom = at(MeterBands::kPerfectFrom), lateFrom = at(MeterBands::kLateFrom);
    auto inner = [=](glm::vec2 p) {
        return RoundBox(p, {w * 0.5f, h * 0.5f}, {(x1 - x0) * 0.5f, h * 0.5f - 10.f}, 16.f);
    };
    // Cuts a vertical slice from the track. The outer bands can simply start at 0 and end at w,
    // because inner already rounds the track off at 8 and 504.
    auto band = [=](float from, float to) {
        return [=](glm::vec2 p) { return std::max(inner(p), std::max(from - p.x, p.x - to)); };
    };
    const Rgb frame = ArtNoise::Rgb(25, 30, 50, 0.9f);
    // Where two bands meet, each covers only about half and the dark frame would show through; the
    // white lines, 3 wide, are painted later and hide that. The gloss stops at y = 26.9 while its
    // alpha is still about 0.2, so it ends in a visible edge.
    return Paint(
        name, w, h,
        {{[=](glm::vec2 p) {
              return RoundBox(p, {w * 0.5f, h * 0.5f}, {w * 0.5f - 1.f, h * 0.5f - 3.f}, 24.f);
          },
          frame, frame},
         {band(0.f, perfectFrom), ArtNoise::Rgb(255, 210, 80), ArtNoise::Rgb(235, 160, 40)},
         {band(perfectFrom, lateFrom), ArtNoise::Rgb(120, 240, 120), ArtNoise::Rgb(40, 180, 70)},
         {band(lateFrom, float(w)), ArtNoise::Rgb(250, 110, 90), ArtNoise::Rgb(210, 50, 50)},
         {[=](glm::vec2 p) { return std::max(inner(p), std::abs(p.x - perfectFrom) - 1.5f); }, kWhite,
          kWhite},
         {[=](glm::vec2 p) { return std::max(inner(p), std::abs(p.x - lateFrom) - 1.5f); }, kWhite, kWhite},
         // A gloss over the top half.
         {[=](glm::vec2 p) { return std::max(inner(p), p.y - h * 0.42f); }, Rgb(1.f, 1.f, 1.f, 0.35f),
          Rgb(1.f, 1.f, 1.f, 0.0f)}});
}

// The meter's marker: a white needle with a dark outline and a knob on top.
std::shared_ptr<Texture> MeterHandle(const std::string& name) {
    // The knob is centred on the stem's upper end, 56 - 38 = 18. The outline fills y = 1 to 94 and
    // is symmetric about x = 24, the picture's middle.
    constexpr int w = 48, h = 96;
    const Rgb outline = ArtNoise::Rgb(25, 30, 50);
    return Paint(
        name, w, h,
        {{[](glm::vec2 p) {
              return Union(RoundBox(p, {24.f, 56.f}, {8.f, 38.f}, 6.f), Circle(p, {24.f, 18.f}, 17.f));
          },
          outline, outline},
         {[](glm::vec2 p) {
              return Union(RoundBox(p, {24.f, 56.f}, {4.5f, 35.f}, 4.f), Circle(p, {24.f, 18.f}, 13.f));
          },
          kWhite, Rgb(0.85f, 0.88f, 0.95f, 1.f)}});
}

struct Entry {
    std::string name;
    SpriteLibrary::Painter painter;
};

// Builds the list anew on each call and paints nothing. The painters hold copies of the symbols
// and colours because they outlive this function. RegisterAll and Names both read this list, so an
// entry added here reaches both.
std::vector<Entry> Entries() {
    const float pi = glm::pi<float>();
    const Rgb blue = ArtNoise::Rgb(60, 140, 235), green = ArtNoise::Rgb(70, 190, 90),
              orange = ArtNoise::Rgb(245, 150, 40), red = ArtNoise::Rgb(230, 70, 70),
              grey = ArtNoise::Rgb(130, 138, 155);
    auto pause = [](glm::vec2 p) {
        return Union(RoundBox(p, {50.f, 64.f}, {8.f, 24.f}, 3.f),
                     RoundBox(p, {78.f, 64.f}, {8.f, 24.f}, 3.f));
    };
    auto play = [](glm::vec2 p) { return Polygon(p, {{50.f, 38.f}, {92.f, 64.f}, {50.f, 90.f}}) - 3.f; };
    auto home = [](glm::vec2 p) {
        // Grown by 2, the roof ends at y = 64 while the walls start at 58, so they overlap. The
        // door is cut from the joined shape, down to the walls' lower edge at y = 94.
        const float roof = Polygon(p, {{64.f, 32.f}, {96.f, 62.f}, {32.f, 62.f}}) - 2.f;
        const float walls = RoundBox(p, {64.f, 76.f}, {22.f, 18.f}, 2.f);
        return Subtract(Union(roof, walls), RoundBox(p, {64.f, 84.f}, {6.f, 10.f}, 2.f));
    };
    auto retry = [pi](glm::vec2 p) {
        // Leaves 63 degrees open at the top. The arrowhead's corners are set around the arc's
        // start, near (74.9, 42.6), so the angle -pi * 0.35f must stay the same in both lines.
        const float ring = Arc(p, kCentre, 24.f, 5.5f, -pi * 0.35f, pi * 1.3f);
        const glm::vec2 tip = kCentre + 24.f * glm::vec2(std::cos(-pi * 0.35f), std::sin(-pi * 0.35f));
        return Union(ring, Polygon(p, {tip + glm::vec2(-14.f, -6.f), tip + glm::vec2(12.f, -8.f),
                                       tip + glm::vec2(2.f, 16.f)}));
    };
    auto next = [](glm::vec2 p) {
        return Union(Polygon(p, {{40.f, 40.f}, {66.f, 64.f}, {40.f, 88.f}}) - 2.f,
                     Polygon(p, {{66.f, 40.f}, {92.f, 64.f}, {66.f, 88.f}}) - 2.f);
    };
    auto close = [](glm::vec2 p) {
        return Union(Segment(p, {44.f, 44.f}, {84.f, 84.f}, 7.f),
                     Segment(p, {84.f, 44.f}, {44.f, 84.f}, 7.f));
    };
    auto waves = [pi](glm::vec2 p) {
        // Both arcs reach 54 degrees either side of +x, so they open to the right, away from the
        // speaker.
        return Union(Arc(p, {62.f, 64.f}, 14.f, 3.5f, -pi * 0.3f, pi * 0.3f),
                     Arc(p, {62.f, 64.f}, 26.f, 3.5f, -pi * 0.3f, pi * 0.3f));
    };
    auto cross = [](glm::vec2 p) {
        return Union(Segment(p, {74.f, 52.f}, {96.f, 76.f}, 4.f),
                     Segment(p, {96.f, 52.f}, {74.f, 76.f}, 4.f));
    };
    // A pointer arrow clicking: the arrow with short rays at its tip.
    auto tap = [](glm::vec2 p) {
        float d = Polygon(p, {{52.f, 40.f}, {90.f, 76.f}, {52.f, 90.f}}) - 2.f;
        d = Union(d, Segment(p, {64.f, 76.f}, {78.f, 100.f}, 6.f));
        d = Union(d, Segment(p, {34.f, 40.f}, {24.f, 38.f}, 3.f));
        d = Union(d, Segment(p, {38.f, 28.f}, {31.f, 20.f}, 3.f));
        d = Union(d, Segment(p, {50.f, 24.f}, {50.f, 14.f}, 3.f));
        return d;
    };
    auto slash = [](glm::vec2 p) { return Segment(p, {36.f, 36.f}, {92.f, 92.f}, 5.f); };

    std::vector<Entry> e{
        {IconArt::kBall, [] { return BallIcon(IconArt::kBall, false); }},
        {IconArt::kBallUsed, [] { return BallIcon(IconArt::kBallUsed, true); }},
        {IconArt::kPause, [=] { return RoundButton(IconArt::kPause, blue, pause); }},
        {IconArt::kPlay, [=] { return RoundButton(IconArt::kPlay, green, play); }},
        {IconArt::kHome, [=] { return RoundButton(IconArt::kHome, blue, home); }},
        {IconArt::kRetry, [=] { return RoundButton(IconArt::kRetry, orange, retry); }},
        {IconArt::kNext, [=] { return RoundButton(IconArt::kNext, green, next); }},
        {IconArt::kClose, [=] { return RoundButton(IconArt::kClose, red, close); }},
        {IconArt::kCash, [] { return CashIcon(IconArt::kCash); }},
        {IconArt::kGold, [] { return CoinIcon(IconArt::kGold); }},
        {IconArt::kSoundOn,
         [=] {
             return RoundButton(IconArt::kSoundOn, green,
                                [=](glm::vec2 p) { return Union(Speaker(p), waves(p)); });
         }},
        {IconArt::kSoundOff,
         [=] {
             return RoundButton(IconArt::kSoundOff, grey,
                                [=](glm::vec2 p) { return Union(Speaker(p), cross(p)); });
         }},
        {IconArt::kClickOn, [=] { return RoundButton(IconArt::kClickOn, green, tap); }},
        {IconArt::kClickOff,
         [=] {
             // Joined into one symbol, the stroke shares the arrow's white and its shadow.
             return RoundButton(IconArt::kClickOff, grey,
                                [=](glm::vec2 p) { return Union(tap(p), slash(p)); });
         }},
        {IconArt::kLock, [] { return LockIcon(IconArt::kLock); }},
        {IconArt::kStar, [] { return StarIcon(IconArt::kStar, true); }},
        {IconArt::kStarEmpty, [] { return StarIcon(IconArt::kStarEmpty, false); }},
        {IconArt::kMeterTrack, [] { return MeterTrack(IconArt::kMeterTrack); }},
        {IconArt::kMeterHandle, [] { return MeterHandle(IconArt::kMeterHandle); }},
        {IconArt::kOutdoorCourt, [] { return CourtIcon(IconArt::kOutdoorCourt, false); }},
        {IconArt::kIndoorCourt, [] { return CourtIcon(IconArt::kIndoorCourt, true); }},
    };
    // The names come from Avatar, so they match what a caller gets from it. name and i are copied
    // into the painter, which runs after the loop's own are gone.
    for (int i = 0; i < IconArt::kAvatarCount; ++i) {
        const std::string name = IconArt::Avatar(i);
        e.push_back({name, [name, i] { return AvatarIcon(name, i); }});
    }
    return e;
}
}  // namespace

// Wraps an index from either side. With six avatars -1 becomes (-1 + 6) % 6 = 5 and 6 becomes 0; a
// single % would leave -1 negative.
std::string IconArt::Avatar(int i) {
    return "avatar/" + std::to_string(((i % kAvatarCount) + kAvatarCount) % kAvatarCount);
}

void IconArt::RegisterAll() {
    // Registering again would throw away pictures already painted.
    for (Entry& e : Entries())
        if (!SpriteLibrary::Has(e.name)) SpriteLibrary::Register(e.name, std::move(e.painter));
}

// Keeps the order of Entries, avatars last, and drops the painters without running them.
std::vector<std::string> IconArt::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.name);
    return names;
}
