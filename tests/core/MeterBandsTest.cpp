#include <gtest/gtest.h>

#include <string>

#include "core/MeterBands.h"
#include "gameplay/BallLauncher.h"
#include "platform/render/SpriteLibrary.h"
#include "scenes/art/IconArt.h"

namespace {
using Grade = BallLauncher::Grade;

// The colour family of the track under a needle value: amber, green or red, which lead.
Grade Painted(const Texture& track, float value) {
    // The bands span the picture's width less its 1/64 rim each side, as the HUD lays it out.
    const float x0 = track.width() / 64.f, x1 = track.width() - x0;
    const float share = (value - MeterBands::kSweepStart) / (MeterBands::kSweepEnd - MeterBands::kSweepStart);
    const glm::vec4 c = track.GetPixel(int(x0 + (x1 - x0) * share), track.height() / 2 + 4);
    if (c.g > c.r && c.g > c.b) return Grade::Perfect;
    return c.r > c.g + 0.25f ? Grade::Late : Grade::Early;
}

// Across the whole sweep the track shows the grade the launcher gives a release there, so the
// picture and the rules cannot drift apart (the white edge marks are left out).
TEST(MeterBands, ThePaintedTrackShowsTheGradeOfEveryNeedleValue) {
    IconArt::RegisterAll();
    const auto track = SpriteLibrary::Get(IconArt::kMeterTrack);
    ASSERT_TRUE(track);
    constexpr float kEdge = 0.2f;  // the edge marks' width and their blur, in sweep units
    int compared = 0;
    for (float v = MeterBands::kSweepStart + kEdge; v < MeterBands::kSweepEnd - kEdge; v += 0.05f) {
        const Grade grade = BallLauncher::GradeOf(v);
        if (BallLauncher::GradeOf(v - kEdge) != grade || BallLauncher::GradeOf(v + kEdge) != grade) continue;
        ASSERT_EQ(Painted(*track, v), grade) << "needle at " << v;
        ++compared;
    }
    EXPECT_GT(compared, 200);
}

// Each band grades as itself strictly inside its span, and nothing on its edges or outside.
TEST(MeterBands, EachBandGradesInsideItsSpanAndNothingOnAnEdge) {
    const struct {
        MeterBands::Band band;
        Grade grade;
    } bands[] = {{MeterBands::Band::Early, Grade::Early},
                 {MeterBands::Band::Perfect, Grade::Perfect},
                 {MeterBands::Band::Late, Grade::Late}};
    float previousEnd = MeterBands::kSweepStart;
    for (const auto& b : bands) {
        const MeterBands::Span span = MeterBands::SpanOf(b.band);
        SCOPED_TRACE(std::to_string(span.from) + ".." + std::to_string(span.to));
        EXPECT_EQ(span.from, previousEnd) << "the bands follow one another without a gap";
        previousEnd = span.to;
        EXPECT_EQ(BallLauncher::GradeOf((span.from + span.to) / 2), b.grade);
        EXPECT_EQ(BallLauncher::GradeOf(span.from), Grade::None);
        EXPECT_EQ(BallLauncher::GradeOf(span.to), Grade::None);
    }
    EXPECT_EQ(previousEnd, MeterBands::kSweepEnd);
    EXPECT_EQ(BallLauncher::GradeOf(MeterBands::kSweepEnd + 1.f), Grade::None);
}
}  // namespace
