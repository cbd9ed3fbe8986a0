#include <gtest/gtest.h>

#include <string>

#include "platform/render/SpriteLibrary.h"
#include "scenes/art/BagArt.h"

namespace {

// Share of a picture's pixels that are at least half opaque, inside a band of rows (0 = top).
float CoverOfRows(const Texture& t, float from, float to) {
    int covered = 0, all = 0;
    for (int y = int(from * t.height()); y < int(to * t.height()); ++y)
        for (int x = 0; x < t.width(); ++x, ++all) covered += t.GetPixel(x, y).a >= 0.5f;
    return all ? float(covered) / float(all) : 0.f;
}

// The bag is a picture in its box, not a filled rectangle: clear round it, solid in its middle;
// opened, the prize stands up out of it where the zipped bag has only its handles.
TEST(BagArt, TheBagsAreShapesClearRoundThemAndTheOpenOneShowsItsPrizeAboveTheBody) {
    BagArt::RegisterAll();
    for (const std::string& name : BagArt::Names()) {
        SCOPED_TRACE(name);
        const auto t = SpriteLibrary::Get(name);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), BagArt::kWidth);
        EXPECT_EQ(t->height(), BagArt::kHeight);
        for (const auto& [x, y] : {std::pair{0, 0},
                                   {BagArt::kWidth - 1, 0},
                                   {0, BagArt::kHeight - 1},
                                   {BagArt::kWidth - 1, BagArt::kHeight - 1}})
            EXPECT_LT(t->GetPixel(x, y).a, 0.05f) << "corner " << x << "," << y;
    }
    const auto closed = SpriteLibrary::Get(BagArt::kClosed), open = SpriteLibrary::Get(BagArt::kOpen);
    EXPECT_EQ(closed->GetPixel(128, 150).a, 1.f) << "the body";
    EXPECT_EQ(open->GetPixel(128, 160).a, 1.f) << "the body";
    // Rows 10%..20%, above the zipped bag's handles: empty there; the opened bag's cash.
    EXPECT_LT(CoverOfRows(*closed, 0.1f, 0.2f), 0.05f);
    EXPECT_GT(CoverOfRows(*open, 0.1f, 0.2f), 0.15f);
    const auto glow = SpriteLibrary::Get(BagArt::kGlow);
    EXPECT_GT(glow->GetPixel(128, 112).a, 0.5f) << "bright in the middle";
}

}  // namespace
