/*
 * Feeds small JSON values straight to the ContentReader checks and compares the result, the stored
 * value and the error text. A refused check returns false, or null for a member lookup, and fills
 * the error string with a message that begins with the field path it was given. Field and Item
 * build such paths from an owner, a key and an index.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "scenes/ContentReader.h"

namespace {

using R = ContentReader;

// The checks other sections build on: a number is judged in the type it is stored in.
TEST(ContentReader, NumbersMustBeFiniteInTheirOwnTypeAndInRange) {
    // Bounds this wide leave the storage type as the one reason to refuse a number: 1e300 lies
    // inside them, yet has no finite float.
    constexpr double kWide = std::numeric_limits<double>::max();
    struct Case {
        const char* json;
        bool asFloat, asDouble;
    } cases[] = {
        {"1.5", true, true},      {"1e300", false, true},  // a double, but infinite as a float
        {"-3.5e38", false, true},                          // just past the float's range
        {"3e38", true, true},     {"\"1\"", false, false}, {"true", false, false}, {"null", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const nlohmann::json value = nlohmann::json::parse(c.json);
        float f = -1.f;
        double d = -1.0;
        std::string floatError, doubleError;
        EXPECT_EQ(R::RequireFiniteInRange(value, "s.f", -kWide, kWide, f, floatError), c.asFloat)
            << floatError;
        EXPECT_EQ(R::RequireFiniteInRange(value, "s.d", -kWide, kWide, d, doubleError), c.asDouble)
            << doubleError;
        if (!c.asFloat) {
            // rfind with position 0 can match only at the start, so a result of 0 means the
            // message begins with this text.
            EXPECT_EQ(floatError.rfind("s.f: expected a number from", 0), 0u) << floatError;
            EXPECT_EQ(f, -1.f) << "a refused value is not stored";
        }
    }
    float seconds = 0.f;
    std::string error;
    EXPECT_TRUE(R::RequireFiniteInRange(nlohmann::json(60), "chest.wait", 0.0, 86400.0, seconds, error));
    EXPECT_EQ(seconds, 60.f);
    EXPECT_FALSE(
        R::RequireFiniteInRange(nlohmann::json(-1), "chest.wait", 0.0, 86400.0, seconds, error, "seconds"));
    EXPECT_EQ(error, "chest.wait: expected a number of seconds from 0 to 86400, got -1");
}

TEST(ContentReader, WholeNumbersListsTextsAndMembersNameTheirField) {
    std::string error;
    int n = 0;
    EXPECT_TRUE(R::RequireIntInRange(nlohmann::json(3), "wheel[0].cash", 0, 5, n, error));
    EXPECT_EQ(n, 3);
    // 3000000000 does not fit a 32-bit int, and the message must still show it whole, so the value
    // has to be judged before it is narrowed.
    EXPECT_FALSE(R::RequireIntInRange(nlohmann::json(3000000000LL), "wheel[0].cash", 0, 5, n, error));
    EXPECT_EQ(error, "wheel[0].cash: expected a whole number from 0 to 5, got 3000000000");
    // 1.0 is in range but stored as a floating-point number, which does not count as whole here. n
    // keeps the 3 read earlier.
    EXPECT_FALSE(R::RequireIntInRange(nlohmann::json(1.0), "wheel[0].cash", 0, 5, n, error));
    EXPECT_EQ(n, 3);

    const nlohmann::json list = nlohmann::json::array({1, 2, 3});
    EXPECT_TRUE(R::RequireList(list, "items", 1, 3, "items", error));
    EXPECT_FALSE(R::RequireList(list, "items", 1, 2, "items", error));
    EXPECT_EQ(error, "items: expected a list of 1 to 2 items, got 3");

    std::string text;
    EXPECT_FALSE(R::RequireText(nlohmann::json("abcd"), "items[1].name", text, error, 3));
    EXPECT_EQ(error, "items[1].name: expected a non-empty text of at most 3 bytes");
    EXPECT_FALSE(R::RequireText(nlohmann::json(""), "items[1].name", text, error));
    EXPECT_EQ(error, "items[1].name: expected a non-empty text");

    const nlohmann::json object = {{"a", 1}};
    EXPECT_NE(R::RequireMember(object, "items[1]", "a", error), nullptr);
    EXPECT_EQ(R::RequireMember(object, "items[1]", "b", error), nullptr);
    EXPECT_EQ(error, "items[1].b: missing");
    // An empty owner path adds no leading dot, and a list asked for a member is reported as
    // lacking it.
    EXPECT_EQ(R::RequireMember(list, "", "characters", error), nullptr);
    EXPECT_EQ(error, "characters: missing");
    EXPECT_EQ(R::Item(R::Field("shop", "items"), 2), "shop.items[2]");
}

}  // namespace
