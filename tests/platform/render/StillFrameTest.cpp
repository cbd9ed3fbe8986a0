#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "platform/anim/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenRendererFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace ui_fixture;

// A dialog over a dimmed world: a lit cube, a box and a label under the dim, a card over it.
class StillFrameTest : public OffscreenRendererFixture {
public:
    void Build() {
        world.Load([&](Scene& s) {
            SceneObject& cam = s.CreateObject("Cam");
            cam.transform().localPosition = {0.f, 0.f, -5.f};
            camera = cam.AddComponent<Camera>();
            camera->SetBackground({0.1f, 0.2f, 0.5f, 1.f});
            SceneObject& o = s.CreateObject("Cube");
            o.transform().localPosition = {1.f, 0.f, 0.f};
            auto picture = std::make_shared<Texture>(4, 4);
            picture->mutablePixels().assign(4 * 4 * 4, 255);
            cube =
                o.AddComponent<MeshRenderer>(Mesh::Box(), Material::Create({1.f, 0.5f, 0.f, 1.f}, picture));
            sparks = s.CreateObject("Sparks").AddComponent<ParticleSystem>();
            Canvas& canvas = MakeCanvas(s, "Canvas");
            under = Box(canvas.gameObject(), "Under", {20, 120, 200, 80}).AddComponent<Image>();
            under->color = {0.f, 1.f, 0.f, 1.f};
            label = Box(canvas.gameObject(), "Label", {20, 220, 300, 60}).AddComponent<Text>();
            label->text = "Coins 120";
            dim = Box(canvas.gameObject(), "Dim", {0, 0, 540, 960}).AddComponent<Image>();
            dim->color = {0.02f, 0.04f, 0.1f, 0.72f};
            card = Box(canvas.gameObject(), "Card", {70, 400, 400, 200}).AddComponent<Image>();
            card->color = {0.2f, 0.3f, 0.6f, 1.f};
        });
    }
    // Whether the frame just drawn is the one a renderer that keeps nothing from earlier frames
    // draws (into the same window: the frame is read first).
    bool AsDrawnFresh() {
        const Screenshot shown = _renderer->Capture();
        return shown.pixels == Fresh().pixels;
    }
    Screenshot Fresh() {
        GlRenderer fresh;
        fresh.SetDrawableSize({540, 960});
        fresh.Render(world.engine());
        return fresh.Capture();
    }

    Ref<Camera> camera;
    Ref<MeshRenderer> cube;
    Ref<ParticleSystem> sparks;
    Ref<Image> under, dim, card;
    Ref<Text> label;
};

TEST_F(StillFrameTest, AStillFrameIsPutBackAndTheDialogAloneDrawnOverTheStillWorld) {
    Build();
    world.Frame();
    const Screenshot drawn = _renderer->Capture();
    EXPECT_FALSE(_renderer->stats().still);
    world.Frame();  // the same again: kept
    world.Frame();
    EXPECT_TRUE(_renderer->stats().still) << "nothing changed, yet the frame was drawn again";
    EXPECT_EQ(_renderer->stats().meshes, 0);
    EXPECT_EQ(_renderer->stats().uiBoxes, 0);
    EXPECT_EQ(_renderer->Capture().pixels, drawn.pixels);

    // The card over the dim changes every frame: the world, the panels under the dim and the dim
    // are not drawn again, only the card.
    for (int i = 0; i < 4; ++i) {
        card->color.r = 0.2f + 0.1f * float(i);
        world.Frame();
        EXPECT_TRUE(AsDrawnFresh()) << i;
        if (i < 2) continue;
        EXPECT_EQ(_renderer->stats().meshes, 0) << i;
        EXPECT_EQ(_renderer->stats().stillLayers, 5)
            << i << ": the world, the canvas, a box, a label and the dim";
        EXPECT_EQ(_renderer->stats().uiBoxes, 1) << i;
    }
}

// Whatever changes, the frame after it is the one drawn from scratch (the still picture was the
// whole frame's).
TEST_F(StillFrameTest, AnyChangeIsDrawn) {
    struct Case {
        const char* what;
        std::function<void(StillFrameTest&)> change;
    };
    const Case cases[] = {
        {"a box moves",
         [](StillFrameTest& t) { RectTransform::Of(t.under->gameObject()).anchoredPosition.x += 30.f; }},
        {"a box's colour",
         [](StillFrameTest& t) {
             t.under->color = {1.f, 1.f, 0.f, 1.f};
         }},
        {"a label's text", [](StillFrameTest& t) { t.label->text = "Coins 125"; }},
        {"the dim fades", [](StillFrameTest& t) { t.dim->color.a = 0.5f; }},
        {"the dim goes", [](StillFrameTest& t) { t.dim->gameObject().SetActive(false); }},
        {"the cube moves", [](StillFrameTest& t) { t.cube->transform().localPosition.y += 0.5f; }},
        {"the cube's material",
         [](StillFrameTest& t) {
             t.cube->material->color = {0.f, 0.f, 1.f, 1.f};
         }},
        {"the cube's picture is painted again",
         [](StillFrameTest& t) {
             Texture& picture = *t.cube->material->mainTexture;
             for (size_t i = 0; i < picture.mutablePixels().size(); i += 4)
                 picture.mutablePixels()[i + 1] = 0;
             picture.MarkChanged();
         }},
        {"the cube's picture is another one made where a freed one was",
         [](StillFrameTest& t) {
             // A new picture of the same size in the very memory of the old one: only its
             // content differs.
             Texture* at = t.cube->material->mainTexture.get();
             at->~Texture();
             Texture* other = std::launder(new (at) Texture(4, 4));
             other->mutablePixels().assign(4 * 4 * 4, 60);
         }},
        {"the cube is hidden", [](StillFrameTest& t) { t.cube->SetEnabled(false); }},
        {"the camera turns", [](StillFrameTest& t) { t.camera->transform().localPosition.x += 0.3f; }},
        {"the sky",
         [](StillFrameTest& t) {
             t.camera->SetBackground({0.5f, 0.2f, 0.1f, 1.f});
         }},
        {"sparks fly",
         [](StillFrameTest& t) {
             t.sparks->burstCount = 20;
             t.sparks->Play();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        for (int i = 0; i < 3; ++i) world.Frame();
        ASSERT_TRUE(_renderer->stats().still);
        c.change(*this);
        world.Frame();
        EXPECT_FALSE(_renderer->stats().still);
        EXPECT_EQ(_renderer->stats().stillLayers, 0);
        EXPECT_TRUE(AsDrawnFresh());
    }
}

// The programs a pass makes at its first draw are made ahead, one a frame after the first
// frames, and the shader compiler is let go after them: shadows, particles, pictures and text
// then draw as a renderer that makes each program when it first draws draws them.
TEST_F(StillFrameTest, ProgramsMadeAheadDrawAsProgramsMadeAtTheFirstDraw) {
    Build();
    label->gameObject().SetActive(false);
    for (int i = 0; i < 60; ++i) world.Frame();  // no shadow, particle or text drawn yet
    label->gameObject().SetActive(true);
    // Seen from above the ground, the cube lifted off it: its shadow shows under it.
    camera->transform().localPosition.y = 2.f;
    cube->transform().localPosition.y = 1.5f;
    cube->castBlobShadow = true;
    sparks->startSize = 0.6f;
    sparks->burstCount = 20;
    sparks->Play();
    for (int i = 0; i < 10; ++i) world.Frame();  // the sparks spread
    EXPECT_GT(_renderer->stats().particles, 0);
    EXPECT_GT(_renderer->stats().shadows, 0);
    EXPECT_TRUE(AsDrawnFresh());
    // And the sparks and the shadow show in the picture compared.
    const Screenshot shown = Fresh();
    sparks->SetEnabled(false);
    EXPECT_NE(Fresh().pixels, shown.pixels) << "no spark in sight";
    sparks->SetEnabled(true);
    cube->castBlobShadow = false;
    EXPECT_NE(Fresh().pixels, shown.pixels) << "no shadow in sight";
}

}  // namespace
