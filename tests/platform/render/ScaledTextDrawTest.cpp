#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/OffscreenRendererFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace ui_fixture;

// A label inside a box that an animation scales (the bag's prize popping in): black letters on a
// white screen, drawn by the real renderer (offscreen GL; skipped where there is none).
class ScaledTextDraw : public OffscreenRendererFixture {
protected:
    void SetUp() override {
        OffscreenRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world.Load([this](Scene& s) {
            SceneObject& root = MakeCanvas(s, "Canvas").gameObject();
            Box(root, "White", {0, 0, 540, 960}).AddComponent<Image>().color = glm::vec4(1.f);
            popping = &Box(root, "Tag", {kBox.x, kBox.y, kBox.width, kBox.height});
            // Popping in about its middle, as the menu's pop-ins do.
            RectTransform& rt = RectTransform::Of(*popping);
            rt.pivot = {0.5f, 0.5f};
            rt.anchoredPosition = kBox.centre();
            label = &Box(*popping, "Text", {0, 0, kBox.width, kBox.height}).AddComponent<Text>();
            label->fontSize = 36;
            label->bold = true;
            label->color = {0.f, 0.f, 0.f, 1.f};
        });
    }

    struct Ink {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        [[nodiscard]] int width() const { return right - left + 1; }
        [[nodiscard]] int height() const { return bottom - top + 1; }
    };
    // Where the dark pixels lie with the tag at `scale`.
    Ink Drawn(float scale) {
        popping->transform().localScale = {scale, scale, 1.f};
        world.Frame();
        const Screenshot s = _renderer->Capture();
        Ink ink;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                if (s.pixels[(size_t(y) * s.width + x) * 4] > 128) continue;
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        return ink;
    }

    static constexpr UiRect kBox{216.f, 448.f, 108.f, 64.f};  // the bag's "+200"
    SceneObject* popping = nullptr;
    Text* label = nullptr;
};

// Laid out at its final size, a growing label is its final picture scaled: one line at every
// step of the animation, never the "+20" over "0" a narrow box would wrap it into.
TEST_F(ScaledTextDraw, AGrowingLabelKeepsItsFinalLayoutAtEveryScale) {
    for (const char* text : {"+200", "+50"}) {
        SCOPED_TRACE(text);
        label->text = text;
        const Ink full = Drawn(1.f);
        ASSERT_GT(full.width(), 20);
        ASSERT_LT(full.height(), 40) << "one line at full size";
        for (const float scale : {0.15f, 0.3f, 0.5f, 0.75f, 0.9f, 1.15f}) {
            SCOPED_TRACE(scale);
            const Ink ink = Drawn(scale);
            ASSERT_GE(ink.right, 0) << "drawn";
            EXPECT_LE(ink.height(), full.height() * scale + 3.f) << "one line, not wrapped";
            EXPECT_NEAR(ink.width(), full.width() * scale, 3.f + full.width() * scale * 0.08f);
            // Inside the box as drawn now, centred on it.
            const float cx = kBox.x + kBox.width / 2.f, cy = kBox.y + kBox.height / 2.f;
            EXPECT_GE(ink.left, cx - kBox.width * scale / 2.f - 2.f);
            EXPECT_LE(ink.right, cx + kBox.width * scale / 2.f + 2.f);
            EXPECT_GE(ink.top, cy - kBox.height * scale / 2.f - 2.f);
            EXPECT_LE(ink.bottom, cy + kBox.height * scale / 2.f + 2.f);
        }
    }
}

}  // namespace
