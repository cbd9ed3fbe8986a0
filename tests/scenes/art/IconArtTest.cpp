#include <gtest/gtest.h>

#include <cstdlib>

#include "core/MeterBands.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteLibrary.h"
#include "scenes/art/IconArt.h"

namespace {

// Hue family of a pixel: which of red, green and blue leads.
char Lead(const glm::vec4& c) {
    if (c.g > c.r && c.g > c.b) return 'g';
    if (c.r > c.g + 0.25f) return 'r';
    return 'y';  // red and green together: amber
}

TEST(IconArt, EveryPictureIsRegisteredAndPaintedWithAnOpaqueMiddleAndClearCorners) {
    IconArt::RegisterAll();
    Screenshot sheet;  // all of them side by side, for a look when HOOPSHOT_ICON_SHEET names a file
    sheet.width = 128 * 6;
    sheet.height = 128 * 5;
    sheet.pixels.assign(size_t(sheet.width) * sheet.height * 4, 255);
    int i = 0;
    for (const std::string& name : IconArt::Names()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SpriteLibrary::Has(name));
        const auto picture = SpriteLibrary::Get(name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(SpriteLibrary::Get(name), picture) << "painted once and shared";
        const int w = picture->width(), h = picture->height();
        EXPECT_GT(picture->GetPixel(w / 2, h / 2).a, 0.9f) << "the middle is solid";
        EXPECT_LT(picture->GetPixel(0, 0).a, 0.1f) << "the corner is clear";
        for (int y = 0; y < std::min(h, 128); ++y)
            for (int x = 0; x < std::min(w, 128); ++x) {
                const glm::vec4 c = picture->GetPixel(x, y);
                uint8_t* p = &sheet.pixels[(size_t((i / 6) * 128 + y) * sheet.width + (i % 6) * 128 + x) * 4];
                for (int k = 0; k < 3; ++k) p[k] = uint8_t(255.f * glm::mix(0.2f, c[k], c.a));
            }
        ++i;
    }
    EXPECT_EQ(IconArt::Avatar(7), IconArt::Avatar(1)) << "avatar ids wrap round";
    if (const char* file = std::getenv("HOOPSHOT_ICON_SHEET")) {
        std::string error;
        EXPECT_TRUE(sheet.WritePng(file, error)) << error;
    }
}

// The track shows the sweep's bands where the launcher grades them: early up to 5, perfect from
// 5 to 8, late from 8 to 15.
TEST(IconArt, TheMeterTrackShowsEachBandInProportionToTheSweep) {
    IconArt::RegisterAll();
    const auto track = SpriteLibrary::Get(IconArt::kMeterTrack);
    ASSERT_TRUE(track);
    const int y = track->height() / 2 + 4;
    const float x0 = 8.f, x1 = float(track->width()) - 8.f;
    auto at = [&](float value) { return int(x0 + (x1 - x0) * value / MeterBands::kSweepEnd); };
    struct Case {
        float value;
        char lead;
    };
    for (const Case c : {Case{0.5f, 'y'}, Case{4.7f, 'y'}, Case{5.3f, 'g'}, Case{6.5f, 'g'}, Case{7.7f, 'g'},
                         Case{8.3f, 'r'}, Case{14.f, 'r'}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Lead(track->GetPixel(at(c.value), y)), c.lead);
    }
}

}  // namespace
