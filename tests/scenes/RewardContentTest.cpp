/*
 * Checks how the rewards section of the game's JSON becomes a RewardContent. The shipped file is
 * loaded whole and its wheel, chest and daily values are held to sensible bounds. Bad sections are
 * then swapped into a copy of that file and parsed again, so each refusal comes through the same
 * GameContent path with the file name in front. The last test calls RewardContent::Read directly
 * to see what an almost empty section yields.
 */
#include <gtest/gtest.h>

#include <array>

#include <nlohmann/json.hpp>

#include "scenes/GameContent.h"
#include "scenes/RewardContent.h"

namespace {

TEST(RewardContent, ReadsTheShippedWheelChestAndWeek) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const RewardContent& r = content->rewards();
    ASSERT_GE(r.sectors.size(), 8u);
    int bigWins = 0;
    for (const auto& s : r.sectors) bigWins += s.bigWin ? 1 : 0;
    // Exactly one sector may carry the flag: none or two would both fail here.
    EXPECT_EQ(bigWins, 1);
    EXPECT_GE(r.chestWaitHours, 1.0);  // a few hours, not the behaviour's bare five seconds
    EXPECT_LE(r.chestWaitHours, 12.0);
    EXPECT_GT(r.chestCash, 0);
    // The seven-day reward pays more each day, the most on the last.
    const std::array<int, Daily::kDays> week{200, 300, 400, 500, 600, 700, 1000};
    EXPECT_EQ(r.dailyCash, week);
}

TEST(RewardContent, ABadValueIsRefusedNamingItsField) {
    // The field text is matched as a substring of the error, so a case can pin the whole message
    // or just the path. Indexes in a path count from 0: the third sector is sectors[2]. The amount
    // 1e3 equals 1000 but is refused, because the JSON library parses an exponent as a
    // floating-point number, not an integer.
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"rewards": 3})", "rewards: expected an object"},
        {R"({"rewards": {"wheel": {"sectors": [{"coins": 1}, {"coins": 2}]}}})",
         "rewards.wheel.sectors: expected a list"},
        {R"({"rewards": {"wheel": {"sectors": [{"coins": 1}, {"coins": 2}, {"coins": -3}, {"coins": 4}]}}})",
         "rewards.wheel.sectors[2].coins"},
        {R"({"rewards": {"wheel": {"sectors": [{"coins": 1}, {"coins": 2}, {}, {"coins": 4}]}}})",
         "rewards.wheel.sectors[2].coins: missing"},
        {R"({"rewards": {"wheel": {"sectors": [{"coins": 1}, {"coins": 2}, {"coins": 3, "bigWin": "yes"}, {"coins": 4}]}}})",
         "rewards.wheel.sectors[2].bigWin"},
        {R"({"rewards": {"wheel": {"ease": "EaseSideways"}}})", "rewards.wheel.ease"},
        {R"({"rewards": {"wheel": {"turns": 0}}})", "rewards.wheel.turns"},
        {R"({"rewards": {"chest": {"waitHours": 0}}})", "rewards.chest.waitHours"},
        {R"({"rewards": {"chest": {"wait": 4}}})", "rewards.chest.wait: unknown field"},
        {R"({"rewards": {"daily": {"cash": [200, 300, 400, 500, 600, 700]}}})",
         "rewards.daily.cash: expected a list of 7 amounts, one a day, got 6"},
        {R"({"rewards": {"daily": {"cash": [1, 2, 3, 4, 5, 6, 7, 8]}}})", "got 8"},
        {R"({"rewards": {"daily": {"cash": 200}}})", "rewards.daily.cash: expected a list of 7"},
        {R"({"rewards": {"daily": {"cash": [200, 300, 400, -1, 600, 700, 1000]}}})", "rewards.daily.cash[3]"},
        {R"({"rewards": {"daily": {"cash": [200, 300, 400, 500, 600, 700, 1e3]}}})", "rewards.daily.cash[6]"},
        {R"({"rewards": {"daily": {"days": 7}}})", "rewards.daily.days: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The shipped file with the bad section put in.
        std::string error;
        const auto base = GameContent::Load(GameContent::DefaultFile(), error);
        ASSERT_TRUE(base) << error;
        nlohmann::json doc = base->document();
        // The whole section is replaced, not merged, so a case holds just the keys it writes. The
        // other keys fall back to their defaults, which leaves the bad value as the one reason to
        // refuse.
        doc["rewards"] = nlohmann::json::parse(c.json)["rewards"];
        EXPECT_FALSE(GameContent::Parse(doc.dump(), "game.json", error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        // A result of 0 from rfind with start 0 means the message begins with the file name passed
        // to Parse.
        EXPECT_EQ(error.rfind("game.json: ", 0), 0u) << error;
    }
}

TEST(RewardContent, LeftOutKeysKeepTheirDefaults) {
    std::string error;
    // Only the chest's cash is given. The wheel and daily parts are absent altogether, and they
    // must match a default-built RewardContent.
    const auto r =
        RewardContent::Read(nlohmann::json::parse(R"({"rewards": {"chest": {"cash": 40}}})"), error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->chestCash, 40);
    EXPECT_EQ(r->sectors.size(), RewardContent().sectors.size());
    EXPECT_EQ(r->ease, EaseAnim::EaseOutQuart);
    EXPECT_EQ(r->dailyCash, RewardContent().dailyCash);
}

}  // namespace
