/*
 * Checks the two clocks that hand out the current DateTime through Now. FakeClock stands still
 * until a test moves it with Advance or Set, adds up fractions of a tick between steps and stays
 * between the calendar's first and last tick. SystemClock is compared with std::time and, after a
 * change of TZ, with its own earlier reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "platform/time/FakeClock.h"
#include "platform/time/LocalTimeZone.h"
#include "platform/time/SystemClock.h"

namespace {

const DateTime kStart = DateTime::FromLocal(2024, 5, 1, 20, 0, 0);

TEST(FakeClockTest, ShowsItsStartUntilMoved) {
    FakeClock fake(kStart);
    const Clock& clock = fake;
    EXPECT_EQ(clock.Now(), kStart);
    EXPECT_EQ(clock.Now(), kStart);
}

TEST(FakeClockTest, FrameStepsAddUpWithoutDrift) {
    FakeClock clock(kStart);
    // One sixtieth of a second is 166,666.67 ticks: cutting off the fraction in each step would
    // leave the clock 40 ticks short after 60 frames.
    for (int frame = 0; frame < 60; ++frame) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), kStart + TimeSpan(0, 0, 1));

    // A whole day of frames.
    clock.Set(kStart);
    for (int frame = 0; frame < 24 * 60 * 60 * 60; ++frame) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), kStart + TimeSpan(24, 0, 0));
}

TEST(FakeClockTest, MovesForwardBackAndToAChosenMoment) {
    FakeClock clock(kStart);
    clock.Advance(TimeSpan::FromHours(30));
    EXPECT_EQ(clock.Now(), kStart + TimeSpan(30, 0, 0));
    clock.Advance(-7200.0);
    EXPECT_EQ(clock.Now(), kStart + TimeSpan(28, 0, 0));

    const DateTime chosen = DateTime::FromLocal(2030, 1, 1);
    clock.Advance(0.25);  // a leftover fraction must not survive Set
    clock.Set(chosen);
    EXPECT_EQ(clock.Now(), chosen);
    clock.Advance(0.5);
    EXPECT_EQ(clock.Now(), chosen + TimeSpan::FromMilliseconds(500));
}

TEST(FakeClockTest, IgnoresStepsThatAreNotTimes) {
    FakeClock clock(kStart);
    clock.Advance(std::nan(""));
    clock.Advance(1e300);
    EXPECT_EQ(clock.Now(), kStart);
}

TEST(FakeClockTest, StaysInsideTheCalendar) {
    const DateTime last = DateTime::FromTicks(DateTime::kMaxTicks);
    const DateTime first = DateTime::FromTicks(DateTime::kMinTicks);
    FakeClock clock(DateTime::FromLocal(9999, 12, 31, 23, 59, 59));
    // The end is reached after about the first of these 200 s. The rest must be dropped, not saved
    // up, or the step of one second back below would not show.
    for (int frame = 0; frame < 200 * 60; ++frame) clock.Advance(1.0 / 60.0);  // 200 s of frames
    EXPECT_EQ(clock.Now(), last);
    clock.Advance(TimeSpan::FromHours(5));
    EXPECT_EQ(clock.Now(), last);
    clock.Advance(-1.0);
    EXPECT_EQ(clock.Now(), last - TimeSpan::FromSeconds(1));

    clock.Set(DateTime::FromLocal(1, 1, 1, 0, 0, 30));
    clock.Advance(-60.0);
    EXPECT_EQ(clock.Now(), first);
    clock.Advance(TimeSpan::FromHours(-1));
    EXPECT_EQ(clock.Now(), first);
    clock.Set(DateTime::FromTicks(DateTime::kMaxTicks) + TimeSpan::FromHours(1));
    EXPECT_EQ(clock.Now(), last);
    // The constructor clamps as Set does.
    EXPECT_EQ(FakeClock(first - TimeSpan(1)).Now(), first);
}

TEST(SystemClockTest, ShowsTheCurrentMomentInTheLocalZone) {
    const SystemClock clock;
    // std::time counts whole seconds and may lag the clock by nearly one, and the two readings are
    // taken at different moments; 2 s leaves room for both.
    const TimeSpan tolerance(0, 0, 2);

    LocalTimeZone zone(kUtc);
    const DateTime fromTimeT =
        DateTime::FromTicks(DateTime::kUnixEpochTicks + std::time(nullptr) * TimeSpan::kTicksPerSecond);
    const DateTime utcNow = clock.Now();
    EXPECT_LT(utcNow - fromTimeT, tolerance);
    EXPECT_GT(utcNow - fromTimeT, -tolerance);

    zone.Use(kKolkata);
    const TimeSpan ahead = clock.Now() - utcNow;
    EXPECT_LT(ahead - TimeSpan(5, 30, 0), tolerance);
    EXPECT_GT(ahead - TimeSpan(5, 30, 0), -tolerance);
}

}  // namespace
