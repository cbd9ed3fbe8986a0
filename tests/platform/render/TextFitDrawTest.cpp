#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenRendererFixture.h"
#include "platform/render/SdlGlWindow.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace ui_fixture;

// A label drawn by the real renderer (offscreen GL; skipped where there is none): black letters
// on a white screen, so every dark pixel is the label's.
class TextFitDraw : public OffscreenRendererFixture {
protected:
    void SetUp() override {
        OffscreenRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world.Load([this](Scene& s) {
            SceneObject& root = MakeCanvas(s, "Canvas").gameObject();
            Box(root, "White", {0, 0, 540, 960}).AddComponent<Image>().color = glm::vec4(1.f);
            SceneObject& f = Box(root, "Field", {kBox.x, kBox.y, kBox.width, kBox.height});
            field = &f.AddComponent<InputField>();
            label = &Box(f, "Text", {0, 0, kBox.width, kBox.height}).AddComponent<Text>();
            label->fontSize = 24;
            label->bold = true;
            label->color = {0.f, 0.f, 0.f, 1.f};
            label->alignment = TextAnchor::MiddleLeft;
            field->textComponent = label;
        });
    }
    // Dark pixels inside and outside the label's box (widened to the right by `slack`).
    std::pair<int, int> DarkInsideAndOutside(int slack = 0) {
        world.Frame();
        const Screenshot s = _renderer->Capture();
        int inside = 0, outside = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                if (s.pixels[(size_t(y) * s.width + x) * 4] > 128) continue;
                const bool in =
                    x >= kBox.x && x < kBox.xMax() + float(slack) && y >= kBox.y && y < kBox.yMax();
                (in ? inside : outside) += 1;
            }
        return {inside, outside};
    }

    static constexpr UiRect kBox{86.f, 300.f, 168.f, 56.f};  // the menu's name label
    InputField* field = nullptr;
    Text* label = nullptr;
};

TEST_F(TextFitDraw, AShrinkingLabelDrawsEveryValueInsideItsBox) {
    std::string tampered;
    for (int i = 0; i < 250; ++i) tampered += "Ab";
    label->text = std::string(16, 'W');
    EXPECT_GT(DarkInsideAndOutside().second, 0) << "wrapped, the longest name leaves the box";
    label->ShrinkToFit();
    for (const std::string& value : {std::string("Jordan"), std::string(16, 'W'), tampered,
                                     std::string("\xE0\xB8\xAA\xFE\xC0\xC0Zo\xC3\xAB")}) {
        label->text = value;
        const auto [inside, outside] = DarkInsideAndOutside();
        EXPECT_GT(inside, 100) << value.substr(0, 20);
        EXPECT_EQ(outside, 0) << value.substr(0, 20);
    }
}

TEST_F(TextFitDraw, TheCaretFollowsTheShrunkText) {
    label->ShrinkToFit();
    field->ActivateInputField();
    field->SetText(std::string(12, 'W'));
    // The caret blinks: over a second of frames it shows, right after the text (which takes the
    // whole box), never where the text would end at its full size.
    int mostOutside = 0, leastOutside = 1 << 30;
    for (int i = 0; i < 60; ++i) {
        const int outside = DarkInsideAndOutside().second;
        mostOutside = std::max(mostOutside, outside);
        leastOutside = std::min(leastOutside, outside);
        EXPECT_EQ(DarkInsideAndOutside(6).second, 0);
    }
    EXPECT_EQ(leastOutside, 0) << "while the caret is off, nothing leaves the box";
    EXPECT_GT(mostOutside, 0) << "the caret shows just after the box's end";
}

}  // namespace
