/*
 * Checks the path of the ad settings from JSON to the AdsManager: AdContent::Read turns the "ads"
 * section into a format for each placement plus the network values, and ApplyTo copies the formats
 * into the manager's slots. A value left out gets a default; a bad or unknown one makes Read fail
 * and leaves the field's path in the error string. Tests that go on to use the result stop with
 * ASSERT_TRUE first, since a failed read has nothing to dereference.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "scenes/AdContent.h"
#include "scenes/ContentReader.h"
#include "scenes/GameContent.h"

namespace {

TEST(AdContent, WithoutASectionEveryFormatIsOnWithTheTestUnits) {
    std::string error;
    auto c = AdContent::Read(nlohmann::json::parse(R"({"version": 1})"), error);
    ASSERT_TRUE(c) << error;
    for (const AdContent::Format& f : c->formats) {
        EXPECT_TRUE(f.on);
        EXPECT_FALSE(f.single);
        EXPECT_EQ(f.ids.size(), 4u);
        // By default the last of the four units is the test unit, and the single unit is the same
        // one.
        EXPECT_EQ(f.ids[3], f.testId);
        EXPECT_EQ(f.singleId, f.testId);
    }
    EXPECT_EQ(c->format(AdPlacement::Interstitial).testId, "local-test/interstitial");
    EXPECT_EQ(c->format(AdPlacement::BigBanner).testId, "local-test/banner");
}

TEST(AdContent, ValuesReachTheManagersFields) {
    std::string error;
    auto c = AdContent::Read(nlohmann::json::parse(R"({"ads": {
        "test": true,
        "rewarded": {"on": false, "single": true, "singleId": "r-one", "ids": ["r1", "r2"]},
        "appOpen": {"testId": "t-app"},
        "network": {"fill": 0.25}
    }})"),
                             error);
    ASSERT_TRUE(c) << error;
    AdsManager m;
    c->ApplyTo(m);
    EXPECT_TRUE(m.Istest);
    EXPECT_FALSE(m.slot(AdPlacement::Rewarded).on);
    // The JSON has no interstitial section, so this slot shows that turning one placement off
    // leaves the default of another alone.
    EXPECT_TRUE(m.slot(AdPlacement::Interstitial).on);
    EXPECT_TRUE(m.slot(AdPlacement::Rewarded).single);
    EXPECT_EQ(m.slot(AdPlacement::Rewarded).singleId, "r-one");
    EXPECT_EQ(m.slot(AdPlacement::Rewarded).ids, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(m.slot(AdPlacement::AppOpen).testId, "t-app");
    EXPECT_DOUBLE_EQ(c->network.fill, 0.25);
}

TEST(AdContent, EveryPlacementsSectionReachesItsOwnSlot) {
    // Each section named by its placement's key, with values no other section has.
    nlohmann::json ads = nlohmann::json::object();
    for (const AdPlacementRow& row : AdPlacements::kRows) {
        const std::string k = row.contentKey;
        // Parity sets on and single to opposite values: placement 1 gets on true and single false,
        // placement 2 the reverse, so a mix-up of the two flags shows. Placements two apart share
        // their flags; the texts carry the key to tell those apart.
        const bool odd = static_cast<size_t>(row.placement) % 2 == 1;
        // nlohmann::json makes an object of a braced list whose elements are all pairs starting
        // with a string. The ids list holds two plain strings instead, so it becomes an array.
        ads[k] = {{"on", odd},
                  {"single", !odd},
                  {"testId", k + "-t"},
                  {"singleId", k + "-s"},
                  {"ids", {k + "-0", k + "-1"}}};
    }
    ads["network"] = {{"appopen", 4}};  // the older spelling, as older content files have it
    std::string error;
    auto c = AdContent::Read(nlohmann::json{{"ads", ads}}, error);
    ASSERT_TRUE(c) << error;
    EXPECT_DOUBLE_EQ(c->network.shown(AdFormat::AppOpen), 4.0);
    AdsManager m;
    c->ApplyTo(m);
    for (const AdPlacementRow& row : AdPlacements::kRows) {
        const std::string k = row.contentKey;
        SCOPED_TRACE(k);
        const AdSlot& s = m.slot(row.placement);
        EXPECT_EQ(s.placement(), row.placement);
        EXPECT_EQ(s.on, static_cast<size_t>(row.placement) % 2 == 1);
        EXPECT_EQ(s.single, !s.on);
        EXPECT_EQ(s.testId, k + "-t");
        EXPECT_EQ(s.singleId, k + "-s");
        EXPECT_EQ(s.ids, (std::vector<std::string>{k + "-0", k + "-1"}));
    }
}

TEST(AdContent, ABadValueIsRejectedNamingItsField) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"ads": []})", "ads: expected an object"},
        {R"({"ads": {"test": "yes"}})", "ads.test: expected true or false"},
        {R"({"ads": {"banners": {}}})", "ads.banners: unknown field"},
        {R"({"ads": {"banner": {"on": 1}}})", "ads.banner.on: expected true or false"},
        {R"({"ads": {"interstitial": {"ids": []}}})", "ads.interstitial.ids: expected a list of 1 to"},
        {R"({"ads": {"rewarded": {"ids": ["a", "b", 3]}}})",
         "ads.rewarded.ids[2]: expected a non-empty text"},
        {R"({"ads": {"appOpen": {"singleId": ""}}})", "ads.appOpen.singleId: expected a non-empty text"},
        {R"({"ads": {"bigBanner": {"id": "x"}}})", "ads.bigBanner.id: unknown field"},
        {R"({"ads": {"network": {"fill": 2}}})", "ads.network.fill"},
        {R"({"ads": {"network": {"latency": 1e300}}})", "ads.network.latency"},
    };
    for (const Case& c : cases) {
        std::string error;
        // error is new for each case, so a message left by an earlier one can't satisfy the
        // search.
        EXPECT_FALSE(AdContent::Read(nlohmann::json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.json << " -> " << error;
    }
    // Every list and text has a bound.
    nlohmann::json tooMany = {
        {"ads", {{"banner", {{"ids", std::vector<std::string>(AdContent::kMaxIds + 1, "b")}}}}}};
    nlohmann::json tooLong = {
        {"ads", {{"rewarded", {{"testId", std::string(ContentReader::kMaxTextLength + 1, 'r')}}}}}};
    std::string error;
    EXPECT_FALSE(AdContent::Read(tooMany, error));
    // The limits are written out in these messages, so a change to kMaxIds or kMaxTextLength has
    // to be made here as well. The same error string serves each call, and the exact match shows
    // that a new message replaces the old one.
    EXPECT_EQ(error, "ads.banner.ids: expected a list of 1 to 64 ad unit identifiers, got 65");
    EXPECT_FALSE(AdContent::Read(tooLong, error));
    EXPECT_EQ(error, "ads.rewarded.testId: expected a non-empty text of at most 256 bytes");
    // GameContent puts the file name it was given in front of the path that AdContent reports.
    EXPECT_FALSE(GameContent::Parse(R"({"ads": {"test": 0}})", "game.json", error));
    EXPECT_EQ(error, "game.json: ads.test: expected true or false");
}

TEST(AdContent, ShippedContentFileIsValid) {
    std::string error;
    auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    EXPECT_TRUE(content->ads().format(AdPlacement::Interstitial).on);
}

}  // namespace
