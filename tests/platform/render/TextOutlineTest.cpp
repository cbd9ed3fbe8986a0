#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenRendererFixture.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace ui_fixture;

constexpr glm::ivec4 kRegion{60, 260, 480, 420};  // x0, y0, x1, y1 round the label

// A white label over a grey ground, edged in red: the letters, thin strokes and dots among them.
class TextOutlineTest : public OffscreenRendererFixture {
protected:
    void Build(float width, int fontSize, bool bold) {
        world.Load([&](Scene& s) {
            SceneObject& root = MakeCanvas(s, "Canvas").gameObject();
            Box(root, "Ground", {0, 0, 540, 960}).AddComponent<Image>().color = {0.5f, 0.5f, 0.5f, 1.f};
            SceneObject& box = Box(root, "Caption", {80, 300, 380, 80});
            label = box.AddComponent<Text>();
            label->text = "Iil.!/ Perfect";
            label->fontSize = fontSize;
            label->bold = bold;
            if (width > 0.f) {
                outline = box.AddComponent<Outline>();
                outline->colour = {1.f, 0.f, 0.f, 1.f};
                outline->width = width;
            }
        });
    }
    Screenshot Draw() {
        world.Frame();
        return _renderer->Capture();
    }
    static const uint8_t* At(const Screenshot& s, int x, int y) {
        return &s.pixels[(size_t(y) * s.width + x) * 4];
    }
    // The pixels wholly of the letters' white.
    static std::vector<glm::ivec2> Letters(const Screenshot& s) {
        std::vector<glm::ivec2> letters;
        for (int y = kRegion.y; y < kRegion.w; ++y)
            for (int x = kRegion.x; x < kRegion.z; ++x)
                if (At(s, x, y)[0] > 252 && At(s, x, y)[1] > 252) letters.emplace_back(x, y);
        return letters;
    }

    Ref<Text> label;
    Ref<Outline> outline;
};

// Round every letter, out to the outline's width, the ground is covered in its colour; beyond
// it the ground shows; the letters themselves keep theirs, drawn over the edge. The edge fades
// with the label.
TEST_F(TextOutlineTest, TheLettersAreEdgedAllRoundToTheWidthAndFadeWithTheLabel) {
    const struct {
        float width;
        int fontSize;
        bool bold;
    } cases[] = {{2.f, 40, true}, {4.f, 40, true}, {3.f, 22, true}};
    for (const auto& c : cases) {
        const float width = c.width;
        SCOPED_TRACE("width " + std::to_string(width) + ", size " + std::to_string(c.fontSize));
        Build(0.f, c.fontSize, c.bold);
        const std::vector<glm::ivec2> bare = Letters(Draw());
        Build(width, c.fontSize, c.bold);
        const Screenshot edged = Draw();
        ASSERT_GT(bare.size(), 20u);
        int covered = 0;
        for (const glm::ivec2& l : bare) covered += At(edged, l.x, l.y)[1] <= 245;
        EXPECT_EQ(covered, 0) << "the edge is under the letters, not over them";
        const std::vector<glm::ivec2> letters = Letters(edged);
        int edge = 0, gaps = 0, beyond = 0;
        for (int y = kRegion.y; y < kRegion.w; ++y)
            for (int x = kRegion.x; x < kRegion.z; ++x) {
                const uint8_t* p = At(edged, x, y);
                if (p[0] > 245 && p[1] > 245) continue;
                float nearest = 1e9f;
                for (const glm::ivec2& l : letters)
                    nearest = std::min(nearest, glm::length(glm::vec2(l - glm::ivec2(x, y))));
                // Wholly covered by the edge: red, or red under the rim of a letter (white).
                const bool red = p[0] > 245 && p[1] == p[2];
                const bool ground = std::abs(p[0] - 128) < 4 && std::abs(p[1] - 128) < 4;
                if (nearest <= width - 0.5f) {
                    ++edge;
                    gaps += !red;
                }
                // The letters' own soft rim reaches a pixel and a half past their solid white.
                if (nearest > width + 2.5f) beyond += !ground;
            }
        EXPECT_GT(edge, 200);
        EXPECT_EQ(gaps, 0) << "pixels within the width left uncovered";
        EXPECT_EQ(beyond, 0) << "pixels beyond the width touched";
    }

    label->color.a = 0.f;  // faded out: neither letters nor edge
    const Screenshot faded = Draw();
    int touched = 0;
    for (int y = kRegion.y; y < kRegion.w; ++y)
        for (int x = kRegion.x; x < kRegion.z; ++x) touched += std::abs(At(faded, x, y)[0] - 128) >= 4;
    EXPECT_EQ(touched, 0);
}

}  // namespace
