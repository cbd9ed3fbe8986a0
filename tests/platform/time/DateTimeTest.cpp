/*
 * Checks calendar time held as a single tick count: building it from fields, splitting it again,
 * adding and subtracting spans, and turning it into and out of text. FromLocal supplies the
 * expected values in the later tests, so the table of worked-out ticks that checks it comes first
 * and the rest lean on it. Only the daylight saving test sets a zone; the others must pass in
 * whatever zone the machine has.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/time/LocalTimeZone.h"

namespace {

// One moment as fields and as ticks, at 10,000,000 ticks a second. For 2000-01-01, 1999 years of
// 365 days and 484 leap days make 730,119 days, and 864,000,000,000 ticks a day give
// 630,822,816,000,000,000.
struct CalendarCase {
    int year, month, day, hour, minute, second;
    int64_t ticks;
};

// Tick counts worked out from the day count since 0001-01-01 (365 days a year, plus a leap day every
// fourth year except in centuries not divisible by 400).
const CalendarCase kCalendarCases[] = {
    {1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 0, 0, 1, 10'000'000},
    {1600, 2, 29, 23, 59, 59, 504'646'847'990'000'000},
    {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000},  // 1900 has no 29 February
    {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
    {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
    {2024, 2, 29, 12, 34, 56, 638'448'068'960'000'000},
    {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000},
};

TEST(DateTimeCalendar, ComponentsAndTicksAgree) {
    for (const CalendarCase& c : kCalendarCases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(DateTime::FromLocal(c.year, c.month, c.day, c.hour, c.minute, c.second).Ticks(), c.ticks);

        // Going back from ticks is checked apart from FromLocal, so matching mistakes in the two
        // directions can't cancel out.
        const DateTime time = DateTime::FromTicks(c.ticks);
        EXPECT_EQ(time.Year(), c.year);
        EXPECT_EQ(time.Month(), c.month);
        EXPECT_EQ(time.Day(), c.day);
        EXPECT_EQ(time.Hour(), c.hour);
        EXPECT_EQ(time.Minute(), c.minute);
        EXPECT_EQ(time.Second(), c.second);
    }
}

TEST(DateTimeCalendar, LastTickOfTheDayStaysOnThatDay) {
    // A single argument to TimeSpan is a tick count. 31 December 2024 is day 366 of its year,
    // where a split that reckons 365 days to every year would already show the next one.
    const DateTime time = DateTime::FromLocal(2024, 12, 31) + TimeSpan(TimeSpan::kTicksPerDay - 1);
    EXPECT_EQ(time.ToString(), "2024-12-31T23:59:59");
    EXPECT_EQ((time + TimeSpan(1)).ToString(), "2025-01-01T00:00:00");
}

TEST(DateTimeCalendar, FieldsOutOfRangeCarryOver) {
    EXPECT_EQ(DateTime::FromLocal(2023, 13, 1), DateTime::FromLocal(2024, 1, 1));
    EXPECT_EQ(DateTime::FromLocal(2024, 0, 15), DateTime::FromLocal(2023, 12, 15));
    // Day 0 is the day before the 1st, so March 0 follows February's length and lands on the 29th
    // in a leap year.
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 0), DateTime::FromLocal(2024, 2, 29));
    EXPECT_EQ(DateTime::FromLocal(2024, 1, 32), DateTime::FromLocal(2024, 2, 1));
    EXPECT_EQ(DateTime::FromLocal(2024, 1, 1, 24, 0, 0), DateTime::FromLocal(2024, 1, 2));
    EXPECT_EQ(DateTime::FromLocal(2024, 1, 1, 0, 0, -1), DateTime::FromLocal(2023, 12, 31, 23, 59, 59));
}

TEST(DateTimeArithmetic, DifferencesAreWallClockSpans) {
    const DateTime taken = DateTime::FromLocal(2024, 5, 1, 20, 0, 0);
    const DateTime later = DateTime::FromLocal(2024, 5, 3, 19, 0, 0);

    EXPECT_EQ(later - taken, TimeSpan(1, 23, 0, 0));
    EXPECT_EQ((later - taken).Days(), 1);
    // The difference is -47 h. Days() cuts toward zero and gives -1, where rounding down would
    // give -2.
    EXPECT_EQ((taken - later).Days(), -1);
    EXPECT_EQ(taken + TimeSpan(1, 23, 0, 0), later);
    EXPECT_EQ(later - TimeSpan(1, 23, 0, 0), taken);
    EXPECT_EQ(taken.AddSeconds(169'200.0), later);
    EXPECT_LT(taken, later);

    DateTime moved = taken;
    moved += TimeSpan::FromHours(47);
    EXPECT_EQ(moved, later);
    moved -= TimeSpan::FromHours(47);
    EXPECT_EQ(moved, taken);
}

TEST(DateTimeArithmetic, ADaylightSavingChangeDoesNotBendLocalDifferences) {
    // Local values are wall-clock ticks: the night the clocks go forward still spans 24 wall hours.
    LocalTimeZone zone(kNewYork);
    // Only 23 hours really pass between these midnights, as 02:00 to 03:00 is skipped. Subtraction
    // works on the ticks alone and must not look at the zone.
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 11) - DateTime::FromLocal(2024, 3, 10), TimeSpan(24, 0, 0));
}

TEST(DateTimeText, ToStringIsIsoLike) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 5, 7, 8, 9).ToString(), "2024-03-05T07:08:09");
    // The 0.75 s is cut off, not rounded, so the text doesn't run ahead of the time.
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 5, 7, 8, 9).AddSeconds(0.75).ToString(), "2024-03-05T07:08:09");
}

TEST(DateTimeText, ParseIso8601AcceptsDateAndTime) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2024-03-10T02:30", DateTime::FromLocal(2024, 3, 10, 2, 30, 0)},
        {"2024-03-10T02:30:15", DateTime::FromLocal(2024, 3, 10, 2, 30, 15)},
        {"2024-03-10 02:30:15", DateTime::FromLocal(2024, 3, 10, 2, 30, 15)},
        {"2000-02-29T23:59:59", DateTime::FromLocal(2000, 2, 29, 23, 59, 59)},
        {"0001-01-01T00:00", DateTime()},
        {"9999-12-31T23:59:59", DateTime::FromLocal(9999, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::ParseIso8601(c.text), std::optional<DateTime>(c.expected));
    }
}

// Unlike FromLocal, which carries day 32 into the next month, the parser refuses a field that is
// out of range.
TEST(DateTimeText, ParseIso8601RejectsAnythingElse) {
    const char* const cases[] = {
        "",
        "2024-03-10",          // no time
        "2024-03-10T",         // no time
        "2024-03-10T2:30",     // short hour
        "2024-03-10T02:30:1",  // short second
        "24-03-10T02:30",      // short year
        "+024-03-10T02:30",    // sign in a field
        " 2024-03-10T02:30",   // surrounding space
        "2024-03-10T02:30 ",   // surrounding space
        "2024/03/10T02:30",    // wrong separators
        "2024-03-10T02-30",    // wrong separators
        "2024-03-10_02:30",    // wrong separators
        "2024-03-10T02:30Z",   // zone designators: the clock is local
        "2024-03-10T02:30:00+01:00",
        "2024-03-10T02:30:00.5",  // fractions
        "0000-01-01T00:00",       // before the calendar
        "2024-00-10T00:00",       // month out of range
        "2024-13-10T00:00",
        "2024-01-00T00:00",  // day out of range
        "2024-04-31T00:00",
        "2023-02-29T00:00",  // not a leap year
        "1900-02-29T00:00",
        "2024-01-01T24:00",  // time out of range
        "2024-01-01T23:60",
        "2024-01-01T23:59:60",
    };
    for (const char* text : cases) {
        EXPECT_EQ(DateTime::ParseIso8601(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
