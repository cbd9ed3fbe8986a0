/*
 * Draws small scenes into an offscreen context and checks the captured pixels and the renderer's
 * counters. A test loads its scene, calls Draw(), samples the picture, then often changes a
 * component through a kept Ref and draws again to see the difference. Positions are given in the
 * 540 x 960 layout with y growing downwards, and serve directly as pixel positions while the
 * picture has that size. The window-size test instead scales them by the letterbox factor.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/anim/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenRendererFixture.h"
#include "platform/render/SdlGlWindow.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace ui_fixture;

// The renderer drawing into an offscreen context (see OffscreenRendererFixture).
class GlRendererTest : public OffscreenRendererFixture {
protected:
    // The world frame comes first so that changes made to the scene since the last picture have
    // been through an update before the renderer captures it.
    Screenshot Draw() {
        world.Frame();
        return _renderer->Capture();
    }
    // Pixels are stored row by row, four bytes each, and the fourth is dropped. In a picture 540
    // wide, (20, 20) starts at byte (20 * 540 + 20) * 4 = 43280. The position must lie inside the
    // picture, as nothing is clamped here.
    static glm::ivec3 At(const Screenshot& s, int x, int y) {
        const uint8_t* p = &s.pixels[(size_t(y) * s.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // How many pixels of a region are close to a colour.
    static int Count(const Screenshot& s, glm::ivec4 region, glm::ivec3 colour, int tolerance = 40) {
        int n = 0;
        // The region is {left, top, right, bottom}, with right and bottom excluded. It is clipped
        // to the picture first, so At() is never asked for a pixel outside and a region wholly
        // outside counts 0.
        for (int y = std::max(0, region.y); y < std::min(s.height, region.w); ++y)
            for (int x = std::max(0, region.x); x < std::min(s.width, region.z); ++x) {
                const glm::ivec3 d = glm::abs(At(s, x, y) - colour);
                // Each channel must be within the tolerance on its own; a large error in one is
                // not made up for by the others.
                n += d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
            }
        return n;
    }
};

TEST_F(GlRendererTest, DrawsTheActiveCamerasViewOfLitMeshesOverItsBackground) {
    Ref<MeshRenderer> cube;
    world.Load([&](Scene& s) {
        SceneObject& cam = s.CreateObject("Cam");
        cam.transform().localPosition = {0.f, 0.f, -5.f};
        cam.AddComponent<Camera>().SetBackground({0.f, 0.f, 1.f, 1.f});
        SceneObject& o = s.CreateObject("Cube");
        o.transform().localPosition = {1.f, 0.f, 0.f};  // to the right of the view's centre
        cube = o.AddComponent<MeshRenderer>(Mesh::Box(), Material::Create({1.f, 0.f, 0.f, 1.f}));
        // Without lighting the cube keeps its exact material colour, which the equality checks
        // below depend on.
        cube->material->unlit = true;
    });
    Screenshot shot = Draw();
    ASSERT_EQ(shot.width, 540);
    EXPECT_EQ(At(shot, 20, 20), glm::ivec3(0, 0, 255)) << "background";
    // x = 400 is 130 right of the centre line at 270, and x = 140 is 130 left of it. A mirrored
    // picture would swap the two results.
    EXPECT_EQ(At(shot, 400, 480), glm::ivec3(255, 0, 0)) << "the cube, right of centre, not mirrored";
    EXPECT_EQ(At(shot, 140, 480), glm::ivec3(0, 0, 255)) << "nothing left of centre";

    // Red (1, 0, 0) times green (0, 1, 0) is black in every channel. Showing only the tint or only
    // the texture would give red or green instead, so black proves that the two are multiplied.
    cube->material->mainTexture = Texture::Solid({0.f, 1.f, 0.f, 1.f});
    shot = Draw();
    EXPECT_EQ(At(shot, 400, 480), glm::ivec3(0, 0, 0)) << "red tint times a green texture";
    cube->SetEnabled(false);
    EXPECT_EQ(At(Draw(), 400, 480), glm::ivec3(0, 0, 255)) << "a disabled renderer is not drawn";
}

TEST_F(GlRendererTest, TheResizedWindowKeepsThePortraitLayoutBetweenBars) {
    world.Load([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>().SetBackground({1.f, 1.f, 1.f, 1.f});
    });
    // The height fits at scale 960 / 960 = 1, so the layout stays 540 wide and the remaining 460
    // pixels split into two bars of 230. A window x of 500 is then 500 - 230 = 270 in the layout.
    _renderer->SetDrawableSize({1000, 960});  // wider than the layout: bars left and right
    const Letterbox& box = _renderer->letterbox();
    EXPECT_FLOAT_EQ(box.width, 540.f);
    EXPECT_FLOAT_EQ(box.x, 230.f);
    EXPECT_EQ(box.ToReference({230.f + 270.f, 480.f}), glm::vec2(270.f, 480.f));
    const Screenshot shot = Draw();
    EXPECT_EQ(shot.width, 540) << "the capture holds the layout, not the bars";
    EXPECT_EQ(At(shot, 0, 0), glm::ivec3(255, 255, 255));
}

TEST_F(GlRendererTest, DrawsTheCanvasWithControlStatesTextMasksAndTheCaret) {
    Ref<Button> button;
    Ref<InputField> field;
    Ref<Image> fillBar;
    int clicks = 0;
    world.Load([&](Scene& s) {
        Canvas& canvas = MakeCanvas(s, "Canvas");
        SceneObject& root = canvas.gameObject();
        Box(root, "Red", {20, 20, 100, 60}).AddComponent<Image>().color = {1.f, 0.f, 0.f, 1.f};
        button = MakeButton(root, "Play", {200, 400, 140, 60}, clicks);
        button->GetComponent<Image>()->color = {0.2f, 0.8f, 0.2f, 1.f};
        Text& label = Box(root, "Label", {20, 600, 500, 60}).AddComponent<Text>();
        label.text = "Goals 3 / 5";
        label.fontSize = 40;
        label.color = {0.f, 0.f, 0.f, 1.f};
        label.alignment = TextAnchor::MiddleLeft;
        SceneObject& mask = Box(root, "Mask", {300, 20, 50, 50});
        mask.AddComponent<RectMask2D>();
        // The child spans x 300 to 500 but the mask ends at 350. The samples at 320 and 400 are
        // both inside the child, and only the second is outside the mask.
        Box(mask, "Wide", {0, 0, 200, 50}).AddComponent<Image>().color = {0.f, 0.f, 1.f, 1.f};
        fillBar = Box(root, "Bar", {20, 700, 200, 20}).AddComponent<Image>();
        // The bar runs from x 20 to 220, so half of it ends at 120. The samples at 60 and 180 fall
        // on either side of that edge.
        fillBar->fillAmount = 0.5f;
        SceneObject& f = Box(root, "Name", {20, 800, 300, 60});
        f.AddComponent<Image>().color = {1.f, 1.f, 1.f, 1.f};
        field = f.AddComponent<InputField>();
        Text& typed = Box(f, "Text", {0, 0, 300, 60}).AddComponent<Text>();
        typed.color = {0.f, 0.f, 0.f, 1.f};
        typed.alignment = TextAnchor::MiddleLeft;
        field->textComponent = &typed;
    });
    Screenshot shot = Draw();
    EXPECT_EQ(At(shot, 70, 50), glm::ivec3(255, 0, 0)) << "an image at its rect";
    // Taken at the middle of the button's rect, 200 + 70 and 400 + 30. This resting colour is the
    // baseline for the pressed and non-interactable looks below.
    const glm::ivec3 normal = At(shot, 270, 430);
    EXPECT_GT(normal.g, 150);
    EXPECT_EQ(At(shot, 320, 45), glm::ivec3(0, 0, 255)) << "inside the mask";
    EXPECT_NE(At(shot, 400, 45), glm::ivec3(0, 0, 255)) << "the mask clips its children";
    EXPECT_EQ(At(shot, 60, 710), glm::ivec3(255, 255, 255)) << "the filled part of a bar";
    EXPECT_NE(At(shot, 180, 710), glm::ivec3(255, 255, 255)) << "the empty part of a bar";
    // Glyph shapes are not compared; it is enough that the label's area holds plenty of pixels
    // with a low red value.
    int dark = 0;
    for (int y = 600; y < 660; ++y)
        for (int x = 20; x < 300; ++x) dark += At(shot, x, y).r < 80;
    EXPECT_GT(dark, 300) << "the label's letters";

    world.Down({270.f, 430.f});  // held: the pressed tint
    // Captured directly and not through Draw(), so this picture adds no world frame of its own
    // after the press.
    shot = _renderer->Capture();
    EXPECT_LT(At(shot, 270, 430).g, normal.g - 20) << "pressed looks darker";
    // Releasing at the point where the press began completes exactly one click.
    world.Up({270.f, 430.f});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    shot = Draw();
    const glm::ivec3 off = At(shot, 270, 430);
    EXPECT_NE(off, normal) << "not interactable looks different";

    field->ActivateInputField();
    field->SetText("Ann");
    // The caret blinks; over a second of frames it shows right after the text at least once.
    bool caret = false;
    for (int i = 0; i < 60 && !caret; ++i) {
        shot = Draw();
        // Scans the field's middle row, 800 + 30 = 830, for a dark pixel with a bright one three
        // to its right, the right edge of a thin black stroke on the white field. Both loops end
        // at the first match.
        for (int x = 60; x < 140 && !caret; ++x)
            caret = At(shot, x, 830).r < 60 && At(shot, x + 3, 830).r > 200;
    }
    EXPECT_TRUE(caret) << "no caret after the typed text";
}

// A control popping in starts at scale 0: until it grows, none of its caption is drawn.
TEST_F(GlRendererTest, ALabelShrunkToNothingDrawsNothing) {
    Ref<SceneObject> box;
    world.Load([&](Scene& s) {
        SceneObject& root = MakeCanvas(s, "Canvas").gameObject();
        box = &Box(root, "Caption", {100, 300, 300, 120});
        Text& label = box->AddComponent<Text>();
        label.text = "WATCH AD";
        label.fontSize = 40;
        label.color = {1.f, 1.f, 0.f, 1.f};
        // Only x and y are zero, which flattens the label to no area in the picture.
        box->transform().localScale = {0.f, 0.f, 1.f};
    });
    const glm::ivec4 screen{0, 0, 540, 960};
    EXPECT_EQ(Count(Draw(), screen, {255, 255, 0}), 0) << "letters of a label with no area";
    // The same label at full size must be found by the same count. Otherwise the zero above could
    // simply mean that the text never draws or that the colour is wrong.
    box->transform().localScale = {1.f, 1.f, 1.f};
    EXPECT_GT(Count(Draw(), screen, {255, 255, 0}), 100) << "the grown label";
}

// What a full-screen opaque panel covers is not drawn at all: the 3D picture and the UI below it.
TEST_F(GlRendererTest, AFullScreenOpaquePanelIsAllThatIsDrawnUnderItsContent) {
    Ref<Image> panel;
    world.Load([&](Scene& s) {
        SceneObject& cam = s.CreateObject("Cam");
        cam.transform().localPosition = {0.f, 0.f, -5.f};
        cam.AddComponent<Camera>().SetBackground({0.f, 0.f, 1.f, 1.f});
        s.CreateObject("Cube").AddComponent<MeshRenderer>(Mesh::Box(),
                                                          Material::Create({1.f, 0.f, 0.f, 1.f}));
        Canvas& canvas = MakeCanvas(s, "Canvas");
        // Created before the panel and inside its rect, so the panel covers it. The sample at (70,
        // 50) lies on this box and shows whether it comes through.
        Box(canvas.gameObject(), "Red", {20, 20, 100, 60}).AddComponent<Image>().color = {1.f, 0.f, 0.f, 1.f};
        SceneObject& p = Box(canvas.gameObject(), "Panel", {0, 0, 540, 960});
        panel = p.AddComponent<Image>();
        panel->color = {0.2f, 0.4f, 0.6f, 1.f};
        Box(p, "Green", {200, 400, 100, 100}).AddComponent<Image>().color = {0.f, 1.f, 0.f, 1.f};
    });
    // Of the three images only the panel and Green remain, hence 2 boxes and no mesh. The panel's
    // colour times 255 is exactly (51, 102, 153).
    Screenshot shot = Draw();
    EXPECT_EQ(_renderer->stats().meshes, 0) << "the 3D picture under the panel was drawn";
    EXPECT_EQ(_renderer->stats().uiBoxes, 2) << "the panel and the box on it";
    EXPECT_EQ(At(shot, 70, 50), glm::ivec3(51, 102, 153)) << "the panel's colour over what it covers";
    EXPECT_EQ(At(shot, 250, 450), glm::ivec3(0, 255, 0)) << "what lies on the panel";

    // Just below full opacity is enough to bring back the cube and the red box. Blending over red
    // gives a red channel of about 0.99 * 51 + 0.01 * 255 = 53, so the pixel no longer equals the
    // panel's 51.
    panel->color.a = 0.99f;  // the world shows through a little: everything is drawn
    shot = Draw();
    EXPECT_EQ(_renderer->stats().meshes, 1);
    EXPECT_EQ(_renderer->stats().uiBoxes, 3);
    EXPECT_NE(At(shot, 70, 50), glm::ivec3(51, 102, 153));
}

// A framebuffer of any size to draw into, bigger than the offscreen window's own.
struct SizedTarget {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    // Leaves the new framebuffer bound when it returns, and both complete() and the drawing that
    // follows build on that binding. A GL context must be current here and in the destructor.
    explicit SizedTarget(glm::ivec2 size) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        // One packed buffer holds depth and stencil together, which is why it is attached to the
        // combined attachment point and there is no separate stencil buffer.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    // Asks about whichever framebuffer is bound, not about this object's own name, so call it
    // before anything else is bound.
    [[nodiscard]] bool complete() const {
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~SizedTarget() {
        // Goes back to the default framebuffer before the names are deleted, so the next target or
        // test starts from a known binding.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(1, &depth);
        glDeleteRenderbuffers(1, &colour);
        glDeleteFramebuffers(1, &framebuffer);
    }
};

// The UI's "no clip" is a huge rect: scaled to a large window it must still draw the UI.
TEST_F(GlRendererTest, TheUiIsDrawnAtEveryWindowSize) {
    world.Load([&](Scene& s) {
        s.CreateObject("Cam").AddComponent<Camera>().SetBackground({0.f, 0.f, 0.f, 1.f});
        Canvas& canvas = MakeCanvas(s, "Canvas");
        Box(canvas.gameObject(), "Red", {170, 380, 200, 200}).AddComponent<Image>().color = {1.f, 0.f, 0.f,
                                                                                             1.f};
        Text& label = Box(canvas.gameObject(), "Label", {20, 800, 500, 80}).AddComponent<Text>();
        label.text = "HOOPSHOT";
        label.fontSize = 60;
        label.color = {1.f, 1.f, 1.f, 1.f};
    });
    const struct {
        glm::ivec2 drawable;
        const char* what;
    } cases[] = {
        {{1, 1}, "a one-pixel window"},
        {{3, 2}, "a tiny landscape window"},
        {{540, 960}, "the reference size"},
        {{579, 1029}, "the widest picture before the fault"},
        {{600, 1066}, "a slightly larger window"},
        {{1080, 1920}, "a 540x960 window on a 2x display, or a full-HD phone"},
        {{1920, 1080}, "a landscape monitor, bars left and right"},
        {{2160, 3840}, "a 4K portrait window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop: it has to outlast the drawing and the capture, and is
        // released before the next size is set up, also when the pass ends early through continue.
        const SizedTarget target(c.drawable);
        ASSERT_TRUE(target.complete());
        _renderer->SetDrawableSize(c.drawable);
        const Screenshot shot = Draw();
        // The scale is the smaller of the two window-to-layout ratios. For 1920 x 1080 that is
        // 1080 / 960 = 1.125, not 1920 / 540; for 1080 x 1920 it is 2.
        const float k = _renderer->letterbox().scale();
        // 54 is a tenth of the layout's width. The one-pixel and 3 x 2 windows stop here, having
        // still gone through a complete draw and capture.
        if (shot.width < 54) continue;  // too small to find the shapes in; drawing must not fail
        const glm::ivec2 centre(glm::vec2(270.f, 480.f) * k);
        EXPECT_EQ(At(shot, centre.x, centre.y), glm::ivec3(255, 0, 0)) << "the image is not drawn";
        // The label's rect, 500 x 80 from (20, 800), is turned into its corners before scaling
        // because Count takes edges and not a size.
        const int light = Count(shot, glm::ivec4(glm::vec4(20, 800, 520, 880) * k), {255, 255, 255}, 60);
        // Letters cover an area, so the minimum grows with the square of the scale: 800 pixels at
        // scale 1, 3200 at scale 2.
        EXPECT_GT(light, int(800 * k * k)) << "the label is not drawn";
    }
}

// The 3D extras: billboard particles (hidden by what stands in front of them), 3D text laid out
// from its anchor, and a world-space canvas shown the right way up in its object's plane.
TEST_F(GlRendererTest, DrawsParticlesTextAndWorldCanvasesInTheScene) {
    Ref<ParticleSystem> open, hidden;
    Ref<TextMesh> label;
    Ref<Camera> camera;
    world.Load([&](Scene& s) {
        SceneObject& cam = s.CreateObject("Cam");
        cam.transform().localPosition = {0.f, 0.f, -6.f};
        camera = cam.AddComponent<Camera>();
        camera->SetBackground({0.f, 0.f, 0.f, 1.f});
        auto sparkle = [&](const char* name, glm::vec3 at) -> ParticleSystem& {
            SceneObject& o = s.CreateObject(name);
            o.transform().localPosition = at;
            ParticleSystem& p = o.AddComponent<ParticleSystem>();
            // A single particle with no speed and a lifetime far longer than the few frames drawn
            // stays where its object is, so its place in the picture is predictable.
            p.burstCount = 1;
            p.startSpeed = 0.f;
            p.startSize = 1.2f;
            p.startLifetime = 100.f;
            p.startColor = {1.f, 0.f, 0.f, 1.f};
            p.Play();
            return p;
        };
        open = sparkle("Open", {-1.5f, 1.5f, 0.f});
        // This one is at z = 2 and the wall at z = 0, with the camera at z = -6, so the wall is
        // nearer. Seen from there the particle's centre falls at x = 1.5 * 6 / 8 = 1.125 on the
        // wall's plane, within the wall's span of 0.75 to 2.25.
        hidden = sparkle("Hidden", {1.5f, 1.5f, 2.f});
        SceneObject& wall = s.CreateObject("Wall");
        wall.transform().localPosition = {1.5f, 1.5f, 0.f};
        wall.AddComponent<MeshRenderer>(Mesh::Box({1.5f, 1.5f, 0.2f}), Material::Create({1.f, 1.f, 1.f, 1.f}))
            .material->unlit = true;

        SceneObject& t = s.CreateObject("Sign");
        t.transform().localPosition = {-2.f, -0.5f, 0.f};
        label = t.AddComponent<TextMesh>();
        label->text = "GOAL";
        label->characterSize = 0.8f;
        label->color = {0.f, 1.f, 0.f, 1.f};
        label->bold = true;
        label->anchor = TextAnchor::UpperLeft;

        // 200 x 100 layout units shown 2 x 1 m wide; its top half is blue.
        SceneObject& board = s.CreateObject("Board");
        board.transform().localPosition = {1.5f, -1.5f, 0.f};
        // At 0.01 the 200 x 100 units become 2 x 1, so around y = -1.5 the board reaches from -1
        // down to -2 and its blue half ends at -1.5.
        board.transform().localScale = glm::vec3(0.01f);
        RectTransform::Of(board).sizeDelta = {200.f, 100.f};
        board.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
        Box(board, "Top", {0, 0, 200, 50}).AddComponent<Image>().color = {0.f, 0.f, 1.f, 1.f};
    });
    Screenshot shot = Draw();
    // The particle behind the wall is counted as well: the counter does not tell whether a
    // particle ends up visible.
    EXPECT_EQ(_renderer->stats().particles, 2);
    // Projects a world point to a pixel, dropping its depth and cutting off fractions. The result
    // can index the picture directly because the capture has the reference size.
    auto screen = [&](glm::vec3 p) { return glm::ivec2(glm::vec2(camera->WorldToScreenPoint(p))); };
    const glm::ivec2 spark = screen({-1.5f, 1.5f, 0.f});
    // The wide tolerance accepts anything from strong to pale red, since the sprite need not be
    // one flat colour. Over 300 of the 1600 pixels in this 40 x 40 square must match.
    EXPECT_GT(Count(shot, {spark.x - 20, spark.y - 20, spark.x + 20, spark.y + 20}, {255, 100, 100}, 110),
              300)
        << "the particle in the open is drawn where it is";
    const glm::ivec2 behind = screen({1.5f, 1.5f, 0.f});
    EXPECT_EQ(At(shot, behind.x, behind.y), glm::ivec3(255, 255, 255))
        << "the wall hides the particle behind it";

    const glm::ivec2 origin = screen({-2.f, -0.5f, 0.f});
    EXPECT_GT(Count(shot, {origin.x, origin.y, origin.x + 200, origin.y + 80}, {0, 255, 0}), 200)
        << "the text hangs right of and below its upper-left anchor";
    // The area up and left of the anchor must stay empty, with a two-pixel gap for soft glyph
    // edges. Text centred on its origin would spill into it.
    EXPECT_EQ(Count(shot, {origin.x - 60, origin.y - 60, origin.x - 2, origin.y - 2}, {0, 255, 0}), 0);

    // The sample points are the middles of the two halves, -1.25 and -1.75. An upside-down canvas
    // would swap blue and black.
    const glm::ivec2 top = screen({1.5f, -1.25f, 0.f}), bottom = screen({1.5f, -1.75f, 0.f});
    EXPECT_EQ(At(shot, top.x, top.y), glm::ivec3(0, 0, 255)) << "the canvas's top half is up";
    EXPECT_EQ(At(shot, bottom.x, bottom.y), glm::ivec3(0, 0, 0)) << "its bottom half is empty";

    // The burst would not run out by itself in this time, so the count falls from 2 to 1 only
    // because stopping with true also removes the live particle.
    open->Stop(true);
    label->SetEnabled(false);
    shot = Draw();
    EXPECT_EQ(_renderer->stats().particles, 1);
    EXPECT_EQ(Count(shot, {origin.x, origin.y, origin.x + 200, origin.y + 80}, {0, 255, 0}), 0)
        << "disabled text is not drawn";
}

}  // namespace
