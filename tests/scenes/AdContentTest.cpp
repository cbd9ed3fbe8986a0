/*
 * Checks how the ad settings are read from the game's JSON content: defaults when the section is
 * missing, values carried over to the ad manager, and errors that name the field at fault. Read
 * returns an empty result and fills in the error text when a value is wrong; otherwise ApplyTo
 * copies the settings to a manager.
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
    // A document without "ads" is valid and gives the defaults.
    auto c = AdContent::Read(nlohmann::json::parse(R"({"version": 1})"), error);
    ASSERT_TRUE(c) << error;
    for (const AdContent::Format* f :
         {&c->banner, &c->bigBanner, &c->interstitial, &c->rewarded, &c->appOpen}) {
        EXPECT_TRUE(f->on);
        EXPECT_FALSE(f->single);
        EXPECT_EQ(f->ids.size(), 4u);
        // The last of the four default identifiers is the format's own test unit, as is the single
        // one.
        EXPECT_EQ(f->ids[3], f->testId);
        EXPECT_EQ(f->singleId, f->testId);
    }
    EXPECT_EQ(c->interstitial.testId, AdTestUnits::kInterstitial);
    EXPECT_EQ(c->bigBanner.testId, AdTestUnits::kBanner);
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
    EXPECT_FALSE(m.On_RewardAds);
    // The interstitial is not mentioned in the JSON, so it keeps its default of on; a partial
    // section changes just what it names.
    EXPECT_TRUE(m.On_InterAds);
    EXPECT_TRUE(m.Single_Reward);
    EXPECT_EQ(m.Single_RewardedID, "r-one");
    EXPECT_EQ(m.rewardedIDs, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(m.Test_AppOpenID, "t-app");
    // Read from the content itself, as the network settings are not among the manager fields
    // checked here.
    EXPECT_DOUBLE_EQ(c->network.fill, 0.25);
}

TEST(AdContent, ABadValueIsRejectedNamingItsField) {
    struct Case {
        const char* json;
        // Part of the expected message, beginning with the full path of the field; list entries
        // carry their index from zero, so the third one is ids[2].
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
        EXPECT_FALSE(AdContent::Read(nlohmann::json::parse(c.json), error)) << c.json;
        // Searches for a fragment, because some messages go on with limits or the value received.
        // The exact wording is compared for the cases below.
        EXPECT_NE(error.find(c.field), std::string::npos) << c.json << " -> " << error;
    }
    // Every list and text has a bound.
    nlohmann::json tooMany = {
        {"ads", {{"banner", {{"ids", std::vector<std::string>(AdContent::kMaxIds + 1, "b")}}}}}};
    // One byte over the limit, 257 against 256, as the list above has 65 entries against 64: the
    // smallest sizes that must be refused.
    nlohmann::json tooLong = {
        {"ads", {{"rewarded", {{"testId", std::string(ContentReader::kMaxTextLength + 1, 'r')}}}}}};
    std::string error;
    EXPECT_FALSE(AdContent::Read(tooMany, error));
    EXPECT_EQ(error, "ads.banner.ids: expected a list of 1 to 64 ad unit identifiers, got 65");
    EXPECT_FALSE(AdContent::Read(tooLong, error));
    EXPECT_EQ(error, "ads.rewarded.testId: expected a non-empty text of at most 256 bytes");
    // Through GameContent the same message gains the file name in front. The number 0 is not taken
    // as false.
    EXPECT_FALSE(GameContent::Parse(R"({"ads": {"test": 0}})", "game.json", error));
    EXPECT_EQ(error, "game.json: ads.test: expected true or false");
}

TEST(AdContent, ShippedContentFileIsValid) {
    std::string error;
    // Loads the real content file rather than a sample, so a mistake made while editing it fails
    // here with the field's name.
    auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    EXPECT_TRUE(content->ads().interstitial.on);
}

}  // namespace
