/*
 * Checks that drawing UI boxes in batches changes nothing on screen and saves the draw calls it
 * should. One test draws the same scene into offscreen framebuffers twice, through a plain
 * reference program with one draw per box and through UiPainter, then compares the bytes read
 * back. The other lays small boxes in a row and compares the painter's draw count with the count
 * that overlap and order allow. The fixture opens the GL window first, since the painter, the text
 * cache, the reference program and each draw need its context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/GlResources.h"
#include "platform/render/GlTextCache.h"
#include "platform/render/SdlGlWindow.h"
#include "platform/render/Texture.h"
#include "platform/render/UiPainter.h"

namespace {

// The look of a box as one program that works out every edge for every pixel, one draw per
// box: what the painter's batched programs must reproduce to the byte.
constexpr const char* kReferenceVert = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec4 uUv;
uniform vec2 uLayout;
out vec2 vLocal;
out vec2 vUv;
out float vT;
void main() {
    vec2 p = uRect.xy + aCorner * uRect.zw;
    vLocal = aCorner * uRect.zw;
    vUv = vec2(mix(uUv.x, uUv.z, aCorner.x), mix(uUv.w, uUv.y, aCorner.y));
    vT = aCorner.y;
    gl_Position = vec4(p.x * 2.0 / uLayout.x - 1.0, 1.0 - p.y * 2.0 / uLayout.y, 0.0, 1.0);
})";
// dist is the signed distance to the rounded outline in layout units, negative inside. A hard edge
// fades over one window pixel: multiplied by uPxScale, dist 0 gives half coverage. The border is
// the band within uBorder of the edge: with a border of 1.5 at scale 1, dist -0.5 gives b = 0 and
// the border colour, while dist -3 gives b = 1 and the fill.
constexpr const char* kReferenceFrag = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
in float vT;
uniform vec4 uRect;
uniform vec4 uColor;
uniform vec4 uBottomColor;
uniform float uRadius;
uniform float uBorder;
uniform vec4 uBorderColor;
uniform float uSoftness;
uniform float uPxScale;
uniform int uUseTexture;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = mix(uColor, uBottomColor, vT);
    if (uUseTexture == 1) c *= texture(uTex, vUv);
    vec2 halfSize = uRect.zw * 0.5;
    float r = min(uRadius, min(halfSize.x, halfSize.y));
    vec2 q = abs(vLocal - halfSize) - (halfSize - vec2(r));
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float inside = uSoftness > 0.0 ? 1.0 - smoothstep(-uSoftness * 0.5, uSoftness * 0.5, dist)
                                   : clamp(0.5 - dist * uPxScale, 0.0, 1.0);
    if (uBorder > 0.0) {
        float b = clamp(0.5 - (dist + uBorder) * uPxScale, 0.0, 1.0);
        c = mix(uBorderColor, c, b);
    }
    fragColor = vec4(c.rgb, c.a * inside);
})";

struct Case {
    UiPainter::Box box;
    // A flag rather than a texture id, because an id exists only once there is a GL context; Draw
    // fills it in.
    bool textured = false;
    // x, y, width and height in layout units. The default runs from -1e9 to 1e9 on both axes, so
    // it cuts nothing.
    glm::vec4 clip{-1e9f, -1e9f, 2e9f, 2e9f};
};

UiPainter::Box Make(glm::vec4 rect, glm::vec4 colour, float radius = 0.f) {
    UiPainter::Box b;
    b.rect = rect;
    b.color = colour;
    b.radius = radius;
    return b;
}

// A screen's worth of what the UI draws: full-screen veils, large and small rounded panels at
// fractional places, gradients, soft shadows, borders, pictures, half-transparent colours (a
// byte's rounding sits right at .5), overlaps (some that let a box be batched with earlier
// ones and some that do not) and a clip.
std::vector<Case> Scene() {
    std::vector<Case> cases;
    cases.push_back({Make({0.f, 0.f, 540.f, 960.f}, {0.1f, 0.2f, 0.4f, 1.f})});
    cases.push_back({Make({0.f, 0.f, 540.f, 960.f}, {0.f, 0.f, 0.f, 0.72f})});
    cases.push_back({Make({20.3f, 130.7f, 500.f, 700.1f}, {0.15f, 0.2f, 0.35f, 0.97f}, 14.f)});
    cases.push_back({Make({34.0062f, 246.737f, 113.988f, 186.525f}, {1.f, 0.5f, 0.25f, 0.5f}, 14.f)});
    UiPainter::Box shadow = Make({120.f, 640.f, 300.f, 92.f}, {0.f, 0.f, 0.f, 0.28f}, 14.f);
    // The fade is 6 units wide and centred on the outline. The reference quad ends at the rect, so
    // along a straight side coverage falls from full at 3 units inside to half at the edge and
    // then stops.
    shadow.softness = 6.f;
    cases.push_back({shadow});
    UiPainter::Box face = Make({120.f, 636.f, 300.f, 92.f}, {0.95f, 0.55f, 0.1f, 1.f}, 14.f);
    face.bottomColor = {0.95f * 0.82f, 0.55f * 0.82f, 0.1f * 0.82f, 1.f};
    cases.push_back({face});
    UiPainter::Box banner = Make({0.f, 0.f, 540.f, 84.f}, {0.98f, 0.98f, 1.f, 1.f});
    banner.bottomColor = {0.88f, 0.9f, 0.96f, 1.f};
    banner.borderWidth = 1.5f;
    banner.borderColor = {0.55f, 0.6f, 0.7f, 1.f};
    cases.push_back({banner});
    cases.push_back({Make({64.0575f, 286.115f, 253.885f, 253.885f}, {1.f, 1.f, 1.f, 0.8f}), true});
    cases.push_back({Make({300.f, 300.f, 40.f, 31.f}, {1.f, 1.f, 1.f, 0.35f}), true});
    // The clip runs from 450.5 to 650.5 vertically, so its edges fall inside pixels and its
    // rounding is compared too.
    cases.push_back({Make({50.f, 400.f, 440.f, 420.f}, {0.3f, 0.9f, 0.4f, 0.5f}, 24.f),
                     false,
                     {60.f, 450.5f, 300.f, 200.f}});
    // Runs past the left, right and bottom of the 540 by 960 layout.
    cases.push_back({Make({-30.f, 880.f, 600.f, 200.f}, {0.9f, 0.1f, 0.1f, 0.6f}, 14.f)});
    // Over the first picture: drawn after it, never batched with the panels below it.
    cases.push_back({Make({200.f, 500.f, 100.f, 60.f}, {0.2f, 0.4f, 0.9f, 0.6f}, 8.f)});
    return cases;
}

class UiPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the window opens, because SDL picks its video driver when video
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        _window = SdlGlWindow::Open({}, error);
        if (!_window) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
        _text = std::make_unique<GlTextCache>(_context, "");
        _painter = std::make_unique<UiPainter>(_context, *_text, error);
        ASSERT_TRUE(error.empty()) << error;
        _reference = std::make_unique<GlProgram>(kReferenceVert, kReferenceFrag, error);
        ASSERT_TRUE(_reference->valid()) << error;
        _picture = Texture::Generate(
            16, 16, [](float u, float v) { return glm::vec4(u, v, 1.f - u, 0.5f + 0.5f * v); });
        _picture->wrap = Texture::Wrap::Clamp;
    }

    // Draws the scene into a fresh target of `size` and returns its bytes.
    std::vector<uint8_t> Draw(glm::ivec2 size, bool reference) {
        GLuint fbo = 0, colour = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        // A scissor left on by an earlier draw would limit the clear below, and the new target
        // would keep undefined pixels outside it.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        const Letterbox box = Letterbox::Fit(size.x, size.y);
        // GL counts window rows from the bottom and the letterbox from the top, hence the flip.
        glViewport(int(box.x), size.y - int(box.y) - int(box.height), int(box.width), int(box.height));
        _painter->Begin(box, size);
        for (const Case& c : Scene()) {
            // The clip goes to the painter in both modes, but DrawReference sets its own scissor
            // from c.clip.
            _painter->PushClip(c.clip);
            UiPainter::Box b = c.box;
            if (c.textured) b.texture = GpuTextureOf(_context, *_picture).id();
            if (reference)
                DrawReference(b, box, size, c.clip);
            else
                _painter->DrawBox(b);
            _painter->PopClip();
        }
        // Has to come before the pixels are read, so that batched boxes are in the target by then.
        _painter->End();
        std::vector<uint8_t> pixels(size_t(size.x) * size.y * 4);
        // Rows come bottom first. At four bytes a pixel every row is a multiple of four bytes, so
        // the default pack alignment adds no padding, even at 333 wide.
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(1, &colour);
        glDeleteFramebuffers(1, &fbo);
        return pixels;
    }

    // Draws one box at once with the reference program. It sets no viewport or blend state, so it
    // relies on what Draw and the painter's Begin have left in force.
    void DrawReference(const UiPainter::Box& b, const Letterbox& box, glm::ivec2 size, glm::vec4 clip) {
        // The clip as the UI always set it: the rect's window pixels, held to the drawable.
        const auto pixel = [](float v, int n) { return !(v > 0.f) ? 0 : v >= float(n) ? n : int(v); };
        const glm::vec2 a = box.ToDrawable({clip.x, clip.y});
        const glm::vec2 e = box.ToDrawable({clip.x + clip.z, clip.y + clip.w});
        // Rounds outwards, so a pixel the clip only partly covers is kept: at one pixel per unit,
        // 450.5 to 650.5 becomes rows 450 to 651. The values are held to the drawable before the
        // cast, since a huge clip could exceed an int.
        const int x0 = pixel(std::floor(a.x), size.x), x1 = pixel(std::ceil(e.x), size.x);
        const int y0 = pixel(std::floor(a.y), size.y), y1 = pixel(std::ceil(e.y), size.y);
        glEnable(GL_SCISSOR_TEST);
        // The scissor counts from the bottom: in a target 960 high, rows 450 to 651 become a start
        // of 309 and a height of 201.
        glScissor(x0, size.y - y1, x1 - x0, y1 - y0);
        _reference->Use();
        const auto u = [&](const char* name) { return _reference->Uniform(name); };
        // A negative red in bottomColor means no gradient, so both ends take the same colour.
        const glm::vec4 bottom = b.bottomColor.r < 0.f ? b.color : b.bottomColor;
        const glm::vec2 layout(Letterbox::kReferenceWidth, Letterbox::kReferenceHeight);
        glUniform4fv(u("uRect"), 1, &b.rect.x);
        glUniform4fv(u("uUv"), 1, &b.uv.x);
        glUniform2fv(u("uLayout"), 1, &layout.x);
        glUniform4fv(u("uColor"), 1, &b.color.x);
        glUniform4fv(u("uBottomColor"), 1, &bottom.x);
        glUniform1f(u("uRadius"), b.radius);
        glUniform1f(u("uBorder"), b.borderWidth);
        glUniform4fv(u("uBorderColor"), 1, &b.borderColor.x);
        glUniform1f(u("uSoftness"), b.softness);
        glUniform1f(u("uPxScale"), box.scale());
        glUniform1i(u("uUseTexture"), b.texture ? 1 : 0);
        glUniform1i(u("uTex"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        // Made at the first reference draw and kept for later ones. The array is bound before the
        // corners are uploaded so that it records their attribute setup, which is not repeated
        // here.
        if (!_quad) {
            glGenVertexArrays(1, &_quad);
            glBindVertexArray(_quad);
            _corners = UploadUnitQuadCorners();
        }
        glBindVertexArray(_quad);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

    // Runs even when SetUp skipped, so handles still at 0 are passed over. The members are
    // destroyed after it, so the window is still open for these deletes.
    void TearDown() override {
        if (_corners) glDeleteBuffers(1, &_corners);
        if (_quad) glDeleteVertexArrays(1, &_quad);
    }

    GlContextToken _context = GlContextToken::Make();
    // Members are destroyed in reverse order, so the window must stay above the GL objects that
    // need its context, and the text cache above the painter that refers to it.
    std::unique_ptr<SdlGlWindow> _window;
    std::unique_ptr<GlTextCache> _text;
    std::unique_ptr<UiPainter> _painter;
    std::unique_ptr<GlProgram> _reference;
    std::shared_ptr<Texture> _picture;
    GLuint _quad = 0, _corners = 0;
};

TEST_F(UiPainterTest, BatchedBoxesDrawTheSameBytesAsOneExactProgram) {
    // The reference layout, a window 1.5 times as large (fractional pixels per unit), a small
    // one, and a wide one with bars at the sides.
    for (const glm::ivec2 size :
         {glm::ivec2(540, 960), glm::ivec2(811, 1443), glm::ivec2(333, 600), glm::ivec2(1200, 900)}) {
        const std::vector<uint8_t> expected = Draw(size, true);
        const std::vector<uint8_t> got = Draw(size, false);
        ASSERT_EQ(got.size(), expected.size());
        // Starts one past the last index, so the first differing byte lowers it.
        size_t differ = 0, first = got.size();
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != expected[i]) {
                ++differ;
                first = std::min(first, i);
            }
        // The pixel number counts from the bottom left: at 540 wide, pixel 1085 is column 5 of the
        // third row from the bottom.
        EXPECT_EQ(differ, 0u) << size.x << "x" << size.y << ": first difference at pixel " << first / 4;
    }
}

TEST_F(UiPainterTest, BoxesThatSharePictureAndClipAreOneDrawUnlessOneBetweenOverlapsThem) {
    const GLuint picture = GpuTextureOf(_context, *_picture).id();
    const GLuint other = GpuTextureOf(_context, *Texture::Solid({1.f, 0.f, 0.f, 1.f})).id();
    struct Placed {
        GLuint texture;  // 0: a plain box
        float x;         // 30 wide: boxes 40 apart do not touch
    };
    struct Row {
        std::string what;
        std::vector<Placed> boxes;
        int drawCalls;
    };
    // A box may join an earlier draw only if nothing drawn since overlaps it. In the icons row,
    // the icon at 40 is clear of the mark at 0, so all icons share one draw and all marks another.
    // A mark spanning 20 to 50 lies under the icon at 40, which then needs a third draw. In the
    // last row the gap of half a unit, from 60.5 to 61, still counts as touching.
    const Row rows[] = {
        {"one picture in a row", {{picture, 0}, {picture, 40}, {picture, 80}, {picture, 120}}, 1},
        {"another picture beside", {{picture, 0}, {picture, 40}, {other, 80}, {picture, 120}}, 2},
        {"plain boxes around a picture", {{0, 0}, {0, 40}, {picture, 80}, {0, 120}, {0, 160}}, 2},
        {"icons, each with a mark on it",
         {{picture, 0}, {other, 0}, {picture, 40}, {other, 40}, {picture, 80}, {other, 80}},
         2},
        {"a stack: each on the one before", {{picture, 0}, {other, 0}, {picture, 0}, {other, 0}}, 4},
        {"a mark half over the next icon", {{picture, 0}, {other, 20}, {picture, 40}}, 3},
        {"the edge a pixel short of the next", {{picture, 0}, {other, 30.5f}, {picture, 61}}, 3},
    };
    for (const Row& row : rows) {
        // Each row is a frame of its own, and the counts read after End must cover that frame
        // alone.
        _painter->Begin(Letterbox::Fit(540, 960), {540, 960});
        for (const Placed& p : row.boxes) {
            // Boxes share their y and height, so x alone decides whether they overlap.
            UiPainter::Box b = Make({10.f + p.x, 10.f, 30.f, 20.f}, {1.f, 1.f, 1.f, 1.f});
            b.texture = p.texture;
            _painter->DrawBox(b);
        }
        _painter->End();
        EXPECT_EQ(_painter->drawCalls(), row.drawCalls) << row.what;
        // Merged boxes still count one by one.
        EXPECT_EQ(_painter->boxes(), int(row.boxes.size())) << row.what;
    }
}

}  // namespace
