#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/time/LocalTimeZone.h"

namespace {

constexpr int64_t kTicksCeiling = int64_t{1} << 62;

struct BinaryCase {
    const char* zone;
    DateTime local;     // as written
    int64_t binary;     // UTC ticks of the moment, worked out by hand, with bit 63 set
    DateTime readBack;  // as read again in the same zone
};

// 17:00 UTC on 2024-01-15 is 638409348000000000 ticks; with bit 63 that is -8584962688854775808.
const BinaryCase kBinaryCases[] = {
    // West of UTC: 12:00 EST is 17:00 UTC.
    {kNewYork, DateTime::FromLocal(2024, 1, 15, 12, 0, 0), -8'584'962'688'854'775'808,
     DateTime::FromLocal(2024, 1, 15, 12, 0, 0)},
    // East of UTC, half-hour offset: 22:30 IST is the same moment.
    {kKolkata, DateTime::FromLocal(2024, 1, 15, 22, 30, 0), -8'584'962'688'854'775'808,
     DateTime::FromLocal(2024, 1, 15, 22, 30, 0)},
    {kBerlin, DateTime::FromLocal(2024, 1, 15, 18, 0, 0), -8'584'962'688'854'775'808,
     DateTime::FromLocal(2024, 1, 15, 18, 0, 0)},
    // Berlin summer time: 12:00 CEST is 10:00 UTC.
    {kBerlin, DateTime::FromLocal(2024, 7, 1, 12, 0, 0), -8'584'817'788'854'775'808,
     DateTime::FromLocal(2024, 7, 1, 12, 0, 0)},
    {kUtc, DateTime::FromLocal(1970, 1, 1), -8'602'016'068'854'775'808, DateTime::FromLocal(1970, 1, 1)},
    // Before 1970: 05:47 IST on 1969-07-21 is 00:17 UTC.
    {kKolkata, DateTime::FromLocal(1969, 7, 21, 5, 47, 0), -8'602'157'754'654'775'808,
     DateTime::FromLocal(1969, 7, 21, 5, 47, 0)},
    // 1960-01-01 00:00 EST is 05:00 UTC.
    {kNewYork, DateTime::FromLocal(1960, 1, 1), -8'605'172'080'854'775'808, DateTime::FromLocal(1960, 1, 1)},
    // The first moment of the calendar east of UTC is 5:30 h before it in UTC: stored as 2^62 - 5:30 h.
    {kKolkata, DateTime(), -4'611'686'216'427'387'904, DateTime()},
    // Clocks go forward at 02:00 EST on 2024-03-10.
    {kNewYork, DateTime::FromLocal(2024, 3, 10, 1, 30, 0), -8'584'915'546'854'775'808,  // 06:30 UTC
     DateTime::FromLocal(2024, 3, 10, 1, 30, 0)},
    {kNewYork, DateTime::FromLocal(2024, 3, 10, 3, 30, 0), -8'584'915'510'854'775'808,  // 07:30 UTC
     DateTime::FromLocal(2024, 3, 10, 3, 30, 0)},
    // 02:30 never shows on the clock that night; it counts as standard time and reads back as 03:30 EDT.
    {kNewYork, DateTime::FromLocal(2024, 3, 10, 2, 30, 0), -8'584'915'510'854'775'808,  // 07:30 UTC
     DateTime::FromLocal(2024, 3, 10, 3, 30, 0)},
    // Clocks go back at 02:00 EDT on 2024-11-03.
    {kNewYork, DateTime::FromLocal(2024, 11, 3, 0, 30, 0), -8'584'709'986'854'775'808,  // 04:30 UTC
     DateTime::FromLocal(2024, 11, 3, 0, 30, 0)},
    // 01:30 shows twice; it counts as standard time (06:30 UTC), and reads back as the same wall time.
    {kNewYork, DateTime::FromLocal(2024, 11, 3, 1, 30, 0), -8'584'709'914'854'775'808,
     DateTime::FromLocal(2024, 11, 3, 1, 30, 0)},
    {kNewYork, DateTime::FromLocal(2024, 11, 3, 2, 30, 0), -8'584'709'878'854'775'808,  // 07:30 UTC
     DateTime::FromLocal(2024, 11, 3, 2, 30, 0)},
};

TEST(DateTimeBinary, WritesUtcTicksMarkedLocalAndReadsThemBack) {
    for (const BinaryCase& c : kBinaryCases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.local.ToString());
        LocalTimeZone zone(c.zone);
        EXPECT_EQ(c.local.ToBinary(), c.binary);
        EXPECT_EQ(c.local.ToBinaryText(), std::to_string(c.binary));
        EXPECT_EQ(DateTime::TryFromBinary(c.binary), std::optional<DateTime>(c.readBack));
        EXPECT_EQ(DateTime::FromBinary(c.binary), c.readBack);
    }
}

TEST(DateTimeBinary, UsesTheZoneDatabaseHistoryWhenTheZoneHasOne) {
    // A POSIX rule in TZ is applied by the C library from 1970 on only, so daylight saving before 1970
    // needs the zone's history from the database.
    if (!std::filesystem::exists("/usr/share/zoneinfo/America/New_York")) {
        GTEST_SKIP() << "no time zone database";
    }
    LocalTimeZone zone("America/New_York");
    // 20:17 EDT on 1969-07-20 is 00:17 UTC the next day.
    const DateTime landing = DateTime::FromLocal(1969, 7, 20, 20, 17, 0);
    EXPECT_EQ(landing.ToBinary(), -8'602'157'754'654'775'808);
    EXPECT_EQ(DateTime::TryFromBinary(landing.ToBinary()), std::optional<DateTime>(landing));
}

TEST(DateTimeBinary, AnotherZoneReadsTheSameMomentInItsOwnLocalTime) {
    struct Case {
        const char* writer;
        DateTime written;
        const char* reader;
        DateTime read;
    };
    const Case cases[] = {
        {kNewYork, DateTime::FromLocal(2024, 1, 15, 12, 0, 0), kKolkata,
         DateTime::FromLocal(2024, 1, 15, 22, 30, 0)},
        {kNewYork, DateTime::FromLocal(2024, 1, 15, 12, 0, 0), kBerlin,
         DateTime::FromLocal(2024, 1, 15, 18, 0, 0)},
        {kKolkata, DateTime::FromLocal(2024, 1, 16, 1, 0, 0), kNewYork,
         DateTime::FromLocal(2024, 1, 15, 14, 30, 0)},
        {kNewYork, DateTime::FromLocal(2024, 7, 1, 8, 0, 0), kBerlin,
         DateTime::FromLocal(2024, 7, 1, 14, 0, 0)},
        // New York is already on summer time (16:00 UTC) while Berlin is still on CET: the reader uses the
        // offset of that moment, not the one it has today.
        {kNewYork, DateTime::FromLocal(2024, 3, 20, 12, 0, 0), kBerlin,
         DateTime::FromLocal(2024, 3, 20, 17, 0, 0)},
        {kBerlin, DateTime::FromLocal(1965, 12, 24, 18, 0, 0), kUtc,
         DateTime::FromLocal(1965, 12, 24, 17, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.writer << " " << c.written.ToString() << " -> " << c.reader);
        LocalTimeZone zone(c.writer);
        const std::string stored = c.written.ToBinaryText();
        zone.Use(c.reader);
        EXPECT_EQ(DateTime::TryParseBinaryText(stored), std::optional<DateTime>(c.read));
    }
}

TEST(DateTimeBinary, UnmarkedValuesAreTicksAsTheyAre) {
    LocalTimeZone zone(kNewYork);
    const DateTime y2k = DateTime::FromLocal(2000, 1, 1);
    // Neither kind bit (an unspecified time) and bit 62 alone (a UTC time): no zone conversion either way.
    EXPECT_EQ(DateTime::TryFromBinary(630'822'816'000'000'000), std::optional<DateTime>(y2k));
    EXPECT_EQ(DateTime::TryFromBinary(kTicksCeiling | 630'822'816'000'000'000), std::optional<DateTime>(y2k));
}

TEST(DateTimeBinary, DataOutsideTheCalendarIsRejectedOrClamped) {
    LocalTimeZone zone(kKolkata);
    const DateTime last = DateTime::FromTicks(DateTime::kMaxTicks);

    // Unmarked ticks past 9999-12-31.
    EXPECT_EQ(DateTime::TryFromBinary(DateTime::kMaxTicks + 1), std::nullopt);
    EXPECT_EQ(DateTime::FromBinary(DateTime::kMaxTicks + 1), last);

    // The last UTC tick of the calendar is past its end in local time east of UTC: it reads as the
    // last moment, as a moment the game wrote must...
    const int64_t lastUtcTick = static_cast<int64_t>(0x8000'0000'0000'0000 | uint64_t{DateTime::kMaxTicks});
    EXPECT_EQ(DateTime::TryFromBinary(lastUtcTick), std::optional<DateTime>(last));
    EXPECT_EQ(DateTime::FromBinary(lastUtcTick), last);
    // ...while a local time more than a day past it names nothing any clock showed.
    const int64_t farPast = static_cast<int64_t>(0x8000'0000'0000'0000 |
                                                 uint64_t{DateTime::kMaxTicks + 2 * TimeSpan::kTicksPerDay});
    EXPECT_EQ(DateTime::TryFromBinary(farPast), std::nullopt);
    EXPECT_EQ(DateTime::FromBinary(farPast), last);
    // ...but inside it west of UTC.
    zone.Use(kNewYork);
    EXPECT_EQ(DateTime::TryFromBinary(lastUtcTick),
              std::optional<DateTime>(DateTime::FromLocal(9999, 12, 31, 18, 59, 59) + TimeSpan(9'999'999)));
}

TEST(DateTimeBinary, LocalTimesJustBeforeTheCalendarWrapIntoItsFirstDay) {
    // -1 is every bit set: UTC one tick before 0001-01-01, which New York sees 5 h earlier still. As in
    // .NET, such a time is moved a day forward instead of being refused.
    LocalTimeZone zone(kNewYork);
    EXPECT_EQ(DateTime::TryFromBinary(-1),
              std::optional<DateTime>(DateTime::FromLocal(1, 1, 1, 18, 59, 59) + TimeSpan(9'999'999)));
}

TEST(DateTimeBinary, TryParseBinaryTextReadsOnlyWholeDecimalNumbers) {
    LocalTimeZone zone(kNewYork);
    EXPECT_EQ(DateTime::TryParseBinaryText("-8584962688854775808"),
              std::optional<DateTime>(DateTime::FromLocal(2024, 1, 15, 12, 0, 0)));
    EXPECT_EQ(DateTime::TryParseBinaryText("630822816000000000"),
              std::optional<DateTime>(DateTime::FromLocal(2000, 1, 1)));

    const char* const bad[] = {
        "",
        "-",
        "abc",
        "12a",
        "1.5",
        "0x10",
        "+630822816000000000",
        " -8584962688854775808",
        "-8584962688854775808 ",
        "-8584962688854775808\n",
        "9223372036854775808",   // one past the largest int64
        "-9223372036854775809",  // one below the smallest
        "4000000000000000000",   // a number, but no date-time
    };
    for (const char* text : bad) {
        EXPECT_EQ(DateTime::TryParseBinaryText(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(DateTimeBinary, UtcConversionFollowsTheZoneAtThatMoment) {
    LocalTimeZone zone(kNewYork);
    const int64_t utcNoon = DateTime::FromLocal(2024, 7, 1, 12, 0, 0).Ticks();
    EXPECT_EQ(DateTime::FromUtcTicks(utcNoon), DateTime::FromLocal(2024, 7, 1, 8, 0, 0));
    EXPECT_EQ(DateTime::FromLocal(2024, 7, 1, 8, 0, 0).ToUtcTicks(), utcNoon);
    const int64_t utcWinterNoon = DateTime::FromLocal(2024, 12, 1, 12, 0, 0).Ticks();
    EXPECT_EQ(DateTime::FromUtcTicks(utcWinterNoon), DateTime::FromLocal(2024, 12, 1, 7, 0, 0));
}

}  // namespace

// A clock at the very end of the calendar, in zones either side of UTC: what is written reads back,
// never later than the clock and less than a day earlier, so a reward never takes its own moment
// for a tampered one.
TEST(DateTimeBinary, TheCalendarsEndIsWrittenInsideItAndReadsBack) {
    for (const char* name : {kNewYork, kKolkata, kUtc}) {
        SCOPED_TRACE(name);
        LocalTimeZone zone(name);
        const DateTime end = DateTime::FromLocal(9999, 12, 31, 23, 59, 59) + TimeSpan(9'999'999);
        const auto field = static_cast<uint64_t>(end.ToBinary()) & 0x3FFF'FFFF'FFFF'FFFF;
        EXPECT_LE(field, static_cast<uint64_t>(DateTime::kMaxTicks));
        const auto back = DateTime::TryParseBinaryText(end.ToBinaryText());
        ASSERT_TRUE(back.has_value());
        EXPECT_LE(*back, end);
        EXPECT_LT(end - *back, TimeSpan::FromHours(24));
    }
}
