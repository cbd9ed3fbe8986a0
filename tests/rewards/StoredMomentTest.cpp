/*
 * Checks how a moment kept as text in Prefs is read back, in both of its forms. A case stores raw
 * text under one key, reads it through a StoredMoment built for a form, and looks at the state,
 * the moment and the warnings in the log. Read leaves the store as it was, while ReadOrRestart may
 * write to it. Each case makes its own TestWorld first, and the checks on the number of log lines
 * count on an empty log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/time/DateTime.h"
#include "rewards/StoredMoment.h"
#include "support/TestWorld.h"

namespace {
using Form = StoredMoment::Form;
using State = StoredMoment::State;

constexpr const char* kKey = "TestMoment";
// The first word heads a warning, as in "Chest: ...", and the others name the event inside it:
// "the stored opening", "the last opening".
const StoredMoment::Words kWords{"Chest", "opening", "opening"};

const DateTime kNoon = DateTime::FromLocal(2024, 10, 26, 12);

// One stored text, how it reads and the warning it makes (none when empty).
struct Case {
    const char* name;
    Form form;
    std::optional<std::string> stored;  // nullopt: the key is missing
    State state;
    // Compared only when the state is Read; the 0 in the other rows is a filler.
    int64_t ticks;  // the moment read (Read only)
    // Matched as a substring, so a row may give just the telling part.
    const char* warning;
};

TEST(StoredMoment, ReadsEachFormAndCallsAnythingElseTampered) {
    const std::string binary = kNoon.ToBinaryText();
    const std::string ticks = std::to_string(kNoon.Ticks());
    // A number too large for the calendar is still a tick count: 18446744073709551615, the largest
    // unsigned 64-bit value, reads as kMaxTicks with no warning. A sign or a trailing letter makes
    // the text Tampered, and so does binary text under the Ticks form, so a key saved as binary
    // text can't simply be switched to Ticks.
    const Case cases[] = {
        {"missing", Form::BinaryText, std::nullopt, State::Missing, 0, ""},
        {"binary", Form::BinaryText, binary, State::Read, kNoon.Ticks(), ""},
        {"ticks", Form::Ticks, ticks, State::Read, kNoon.Ticks(), ""},
        {"ticks past the calendar", Form::Ticks, "18446744073709551615", State::Read, DateTime::kMaxTicks,
         ""},
        {"words", Form::BinaryText, "yesterday", State::Tampered, 0,
         "Chest: the stored opening \"yesterday\" is not a moment; try again"},
        {"empty", Form::BinaryText, "", State::Tampered, 0, "Chest: the stored opening \"\" is not a moment"},
        {"ticks in the binary form's place", Form::Ticks, binary, State::Tampered, 0, "is not a tick count"},
        {"a sign", Form::Ticks, "-5", State::Tampered, 0, "\"-5\" is not a tick count; try again"},
        {"trailing text", Form::Ticks, ticks + "s", State::Tampered, 0, "is not a tick count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        if (c.stored) Prefs::SetString(kKey, *c.stored);
        const StoredMoment moment(kKey, c.form, kWords);
        const StoredMoment::Reading reading = moment.Read("try again");
        EXPECT_EQ(reading.state, c.state);
        if (c.state == State::Read) {
            EXPECT_EQ(reading.moment.Ticks(), c.ticks);
        }
        if (*c.warning) {
            EXPECT_TRUE(world.log().ContainsSubstring(c.warning))
                << testing::PrintToString(world.log().lines());
        } else {
            EXPECT_TRUE(world.log().lines().empty()) << testing::PrintToString(world.log().lines());
        }
        // Reading keeps what was stored, damaged or not.
        EXPECT_EQ(Prefs::HasKey(kKey), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(Prefs::GetString(kKey), *c.stored);
        }
    }
}

TEST(StoredMoment, ARestartStoresNowInPlaceOfATamperedValueAndKeepsAGoodOne) {
    for (const Form form : {Form::BinaryText, Form::Ticks}) {
        TestWorld world;
        const StoredMoment moment(kKey, form, kWords);
        Prefs::SetString(kKey, "noon");
        const StoredMoment::Reading restarted = moment.ReadOrRestart(kNoon, "counted as opened now");
        EXPECT_EQ(restarted.state, State::Tampered);
        EXPECT_EQ(restarted.moment, kNoon);
        EXPECT_EQ(moment.Text(), form == Form::Ticks ? std::to_string(kNoon.Ticks()) : kNoon.ToBinaryText());
        // What was stored reads back as the same moment, and a second read restarts nothing.
        const StoredMoment::Reading again =
            moment.ReadOrRestart(kNoon + TimeSpan(1, 0, 0), "counted as opened now");
        // The second call passes 13:00 as now, yet noon comes back: the moment is from the store,
        // not from the argument.
        EXPECT_EQ(again.state, State::Read);
        EXPECT_EQ(again.moment, kNoon);
        EXPECT_EQ(world.log().lines().size(), 1u);
        moment.Clear();
        EXPECT_FALSE(moment.Stored());
        EXPECT_EQ(moment.ReadOrRestart(kNoon, "").state, State::Missing) << "a missing moment is not stored";
        EXPECT_FALSE(moment.Stored());
    }
}

// Here 10:00 is the clock and 12:00 the last opening. Both are passed in and the key holds
// nothing, so the warning rests on the arguments alone.
TEST(StoredMoment, TheClockWarningNamesBothMoments) {
    TestWorld world;
    const StoredMoment moment(kKey, Form::Ticks, kWords);
    const DateTime earlier = kNoon - TimeSpan(2, 0, 0);
    moment.WarnClockBehind(earlier, kNoon, "the chest waits");
    EXPECT_TRUE(world.log().ContainsSubstring("Chest: the clock (" + earlier.ToString() +
                                              ") is before the last opening (" + kNoon.ToString() +
                                              "); the chest waits"));
}
}  // namespace
