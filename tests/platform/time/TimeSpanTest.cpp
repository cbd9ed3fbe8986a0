/*
 * Checks signed spans of time kept as a 64-bit tick count. They are built from whole parts or from
 * fractional counts of a unit, then read back as separate parts, as totals in one unit, or as
 * text. No zone is set here; LocalTimeZone.h is needed for the PrintTo overloads that make failed
 * comparisons readable.
 */
#include "platform/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/time/LocalTimeZone.h"

namespace {

TEST(TimeSpanComponents, CutTowardZeroAndCarryTheSign) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
    };
    const Case cases[] = {
        {TimeSpan(), 0, 0, 0, 0, 0},
        {TimeSpan(1, 23, 0, 0), 1, 23, 0, 0, 0},
        {TimeSpan(-5, 0, 0), 0, -5, 0, 0, 0},
        {-TimeSpan(1, 2, 0, 0), -1, -2, 0, 0, 0},
        {TimeSpan(23, 59, 59) + TimeSpan::FromMilliseconds(999), 0, 23, 59, 59, 999},
        {TimeSpan(-1), 0, 0, 0, 0, 0},
        {-TimeSpan::FromSeconds(90.5), 0, 0, -1, -30, -500},
        // A full day less a span 2 h in the future: 26 h, shown as 2 h once the whole day is removed.
        {TimeSpan(24, 0, 0) - TimeSpan(-2, 0, 0), 1, 2, 0, 0, 0},
        {TimeSpan(400, 0, 0, 1), 400, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span.ToString());
        // Each part is what remains once the larger units are taken out, with the sign of the
        // whole span: -90.5 s reads as -1 min, -30 s and -500 ms. A span of -1 tick reads as zero
        // in all five parts.
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

TEST(TimeSpanTotals, KeepFractions) {
    const TimeSpan dayAndHalf = TimeSpan(36, 0, 0);
    EXPECT_DOUBLE_EQ(dayAndHalf.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(dayAndHalf.TotalHours(), 36.0);
    EXPECT_DOUBLE_EQ(dayAndHalf.TotalMinutes(), 2160.0);
    EXPECT_DOUBLE_EQ(dayAndHalf.TotalSeconds(), 129'600.0);
    EXPECT_DOUBLE_EQ(dayAndHalf.TotalMilliseconds(), 129'600'000.0);
    EXPECT_DOUBLE_EQ(TimeSpan(-15'000).TotalMilliseconds(), -1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(-5, 0, 0).TotalDays(), -5.0 / 24.0);
}

TEST(TimeSpanFactories, RoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 60.0).Ticks(), 166'667);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.0 / 60.0).Ticks(), -166'667);
    EXPECT_EQ(TimeSpan::FromMilliseconds(5000), TimeSpan(0, 0, 5));
    // This is half a tick, and the half rounds up to 1 instead of vanishing.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(90), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::FromHours(24), TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(-1.25), -TimeSpan(1, 6, 0, 0));
}

TEST(TimeSpanFactories, NonNumbersGiveZeroAndHugeCountsSaturate) {
    // Converting NaN or an out-of-range double to int64_t is undefined in C++, so these inputs
    // have to be caught before the cast.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::FromDays(-std::numeric_limits<double>::infinity()).Ticks(),
              std::numeric_limits<int64_t>::min());
}

TEST(TimeSpanText, ShowsDaysOnlyWhenPresentAndFractionsOnlyWhenPresent) {
    EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan(23, 5, 9).ToString(), "23:05:09");
    EXPECT_EQ(TimeSpan(1, 23, 0, 0).ToString(), "1.23:00:00");
    EXPECT_EQ((-TimeSpan::FromSeconds(1.5)).ToString(), "-00:00:01.5000000");
    // The smallest count has no positive counterpart in int64_t, so text made by negating it first
    // would overflow.
    EXPECT_EQ(TimeSpan(std::numeric_limits<int64_t>::min()).ToString(), "-10675199.02:48:05.4775808");
}

}  // namespace
