#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/render/GlResources.h"
#include "platform/render/MipChain.h"
#include "platform/render/SdlGlWindow.h"

namespace {

std::vector<uint8_t> Grey(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.insert(out.end(), {uint8_t(v), uint8_t(v), uint8_t(v), 255});
    return out;
}

TEST(MipChain, LevelsGoDownToOneTexel) {
    struct Case {
        int width, height, levels;
    } const cases[] = {{1, 1, 1}, {2, 1, 2}, {128, 128, 8}, {256, 150, 9}, {37, 18, 6}, {1, 64, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(MipChain::Levels(c.width, c.height), c.levels) << c.width << "x" << c.height;
}

// Worked by hand: halves are 8-bit lerps at weight 128 that round half up, across then down;
// a level of an odd size samples between texels with the weight of where its centres fall.
TEST(MipChain, EachLevelFiltersTheOneAbove) {
    struct Case {
        std::string what;
        int width, height;
        std::vector<uint8_t> above, below;
    } const cases[] = {
        {"2x2 to 1x1", 2, 2, Grey({149, 24, 249, 50}), Grey({119})},
        {"across before down", 2, 2, Grey({0, 0, 1, 3}), Grey({1})},
        {"a column halves down only", 1, 2, Grey({10, 21}), Grey({16})},
        {"3 to 1 samples the middle texel", 3, 1, Grey({0, 200, 40}), Grey({200})},
        {"5 to 2 samples at 0.75 and 3.25", 5, 1, Grey({0, 100, 0, 100, 200}), Grey({75, 125})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MipChain::Next(c.above.data(), c.width, c.height), c.below) << c.what;
}

// The chain is meant to be the software renderer's own, byte for byte: compared with what
// glGenerateMipmap makes of noise, for the sizes the game's pictures come in.
TEST(MipChain, MatchesTheSoftwareRenderersGeneratedLevels) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = SdlGlWindow::Open({}, error);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer.find("llvmpipe") == std::string::npos) GTEST_SKIP() << "another renderer: " << renderer;

    std::mt19937 random(7);
    for (auto [width, height] : {std::pair{128, 128}, {256, 150}, {256, 32}, {75, 37}}) {
        std::vector<uint8_t> level(size_t(width) * height * 4);
        for (uint8_t& b : level) b = static_cast<uint8_t>(random());
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        int w = width, h = height;
        for (int l = 1; l < MipChain::Levels(width, height); ++l) {
            level = MipChain::Next(level.data(), w, h);
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            std::vector<uint8_t> generated(level.size());
            glGetTexImage(GL_TEXTURE_2D, l, GL_RGBA, GL_UNSIGNED_BYTE, generated.data());
            ASSERT_EQ(level, generated) << width << "x" << height << " level " << l;
        }
        glDeleteTextures(1, &texture);
    }
}

}  // namespace
