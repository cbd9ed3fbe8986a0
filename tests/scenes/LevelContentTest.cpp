#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenes/GameContent.h"
#include "scenes/LevelContent.h"

namespace {

nlohmann::json FiveLevels() {
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 0; i < 5; ++i)
        levels.push_back({{"balls", 5}, {"target", 3}, {"shootPoint", {{"x", 0.0}, {"z", -7.0}}}});
    return {{"levels", levels}};
}

TEST(LevelContent, ReadsTheShippedLevels) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const auto& levels = content->levels().levels;
    ASSERT_GE(levels.size(), 6u);
    EXPECT_EQ(levels[0].balls, 6);
    EXPECT_EQ(levels[0].target, 3);
    EXPECT_EQ(levels[0].shootPoint, glm::vec2(0.f, -7.f));
}

TEST(LevelContent, ABadValueIsRefusedNamingItsField) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* says;
    } cases[] = {
        {"/levels/2/balls", 0, "levels[2].balls must be a positive integer"},
        {"/levels/2/balls", 2.5, "levels[2].balls must be a positive integer"},
        {"/levels/1/balls", 11, "levels[1].balls must be at most 10"},
        {"/levels/0/target", "three", "levels[0].target must be a positive integer"},
        {"/levels/3/target", 6, "levels[3].target must not exceed its balls"},
        {"/levels/4/shootPoint/z", "far", "levels[4].shootPoint.z must be a number"},
        {"/levels/4/shootPoint/z", 2.0, "levels[4].shootPoint must be in front of the hoop"},
        {"/levels/0/shootPoint/z", -1.0, "levels[0].shootPoint must be in front of the hoop"},
        {"/levels/1/shootPoint/z", -30.0, "levels[1].shootPoint is out of reach of a perfect throw"},
        {"/levels/2", 7, "levels[2] must be an object"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = FiveLevels();
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_FALSE(LevelContent::Read(doc, error)) << c.pointer;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    nlohmann::json four = FiveLevels();
    four["levels"].erase(4);
    std::string error;
    EXPECT_FALSE(LevelContent::Read(four, error));
    EXPECT_NE(error.find("at least 5 levels"), std::string::npos) << error;
    nlohmann::json noBalls = FiveLevels();
    noBalls["levels"][1].erase("balls");
    EXPECT_FALSE(LevelContent::Read(noBalls, error));
    EXPECT_EQ(error, "levels[1].balls is missing");
}

TEST(LevelContent, ABadLevelStopsTheGameFileFromLoading) {
    nlohmann::json doc = FiveLevels();
    doc["levels"][2]["balls"] = -1;
    std::string error;
    EXPECT_FALSE(GameContent::Parse(doc.dump(), "game.json", error));
    EXPECT_EQ(error, "game.json: levels[2].balls must be a positive integer");
}

}  // namespace
