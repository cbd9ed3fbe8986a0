#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace {

glm::vec4 Gradient(float u, float v) {
    return {u, v, 1.f - u, 0.5f + 0.5f * v};
}

// A picture painted on first use holds exactly the bytes of one painted at once, and nothing is
// painted until the pixels are wanted; one pixel read meanwhile is worked out alone.
TEST(TexturePaint, PaintOnFirstUseWaitsForThePixelsAndPaintsTheSameBytes) {
    int calls = 0;
    auto lazy = Texture::PaintOnFirstUse(
        16, 8,
        [&calls](float u, float v) {
            ++calls;
            return Gradient(u, v);
        },
        "Lazy");
    const auto eager = Texture::Generate(16, 8, Gradient);
    EXPECT_EQ(lazy->name, "Lazy");
    EXPECT_EQ(lazy->width(), 16);
    EXPECT_FALSE(lazy->painted());
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(lazy->GetPixel(3, 5), eager->GetPixel(3, 5));
    EXPECT_EQ(lazy->GetPixel(15, 0), eager->GetPixel(15, 0));
    EXPECT_EQ(calls, 2) << "a pixel read paints that pixel only";
    EXPECT_FALSE(lazy->painted());

    EXPECT_EQ(lazy->pixels(), eager->pixels());
    EXPECT_TRUE(lazy->painted());
    EXPECT_EQ(calls, 2 + 16 * 8);
    (void)lazy->pixels();
    EXPECT_EQ(calls, 2 + 16 * 8) << "painted once";
}

TEST(TexturePaint, EditingAPictureThatWaitsPaintsItFirst) {
    auto lazy = Texture::PaintOnFirstUse(4, 4, Gradient);
    lazy->SetPixel(1, 1, glm::vec4(0.f, 0.f, 0.f, 1.f));
    const auto eager = Texture::Generate(4, 4, Gradient);
    EXPECT_EQ(lazy->GetPixel(1, 1), glm::vec4(0.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(lazy->GetPixel(2, 3), eager->GetPixel(2, 3)) << "the rest of the picture is painted";
}

// Once the renderer has uploaded a picture, one its painter can make again lets go of its
// pixels and paints the same bytes if asked again; an edited or eagerly made one keeps them.
TEST(TexturePaint, OnlyAPictureItsPainterCanMakeAgainLetsGoOfItsPixels) {
    auto lazy = Texture::PaintOnFirstUse(8, 8, Gradient);
    const std::vector<uint8_t> bytes = lazy->pixels();
    lazy->ReleasePixels();
    EXPECT_FALSE(lazy->painted());
    EXPECT_EQ(lazy->GetPixel(2, 6), Texture::Generate(8, 8, Gradient)->GetPixel(2, 6));
    EXPECT_EQ(lazy->pixels(), bytes) << "painted again";

    auto edited = Texture::PaintOnFirstUse(8, 8, Gradient);
    edited->SetPixel(0, 0, glm::vec4(1.f));
    auto eager = Texture::Generate(8, 8, Gradient);
    for (const auto& kept : {edited, eager}) {
        kept->ReleasePixels();
        EXPECT_TRUE(kept->painted());
    }
    EXPECT_EQ(edited->GetPixel(0, 0), glm::vec4(1.f)) << "the edit is kept";
}

}  // namespace
