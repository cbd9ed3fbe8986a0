/*
 * Tests how the level list is read and checked. Most cases start from a small valid document,
 * change or remove one value through a JSON pointer, and expect LevelContent::Read to refuse it
 * with a message naming that field. Others load the shipped file, or go through GameContent::Parse
 * to see that a level error stops the whole load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenes/GameContent.h"
#include "scenes/LevelContent.h"

namespace {

// Five is the smallest count the reader accepts, so removing one level is already an error. With 5
// balls in each level, a target may be at most 5.
nlohmann::json FiveLevels() {
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 0; i < 5; ++i)
        levels.push_back({{"balls", 5}, {"target", 3}, {"shootPoint", {{"x", 0.0}, {"z", -7.0}}}});
    return {{"levels", levels}};
}

void Erase(nlohmann::json& doc, const char* pointer) {
    const nlohmann::json::json_pointer p(pointer);
    // The value has to be erased from its container: "/levels/1/balls" splits into the parent
    // "/levels/1" and the key "balls", while "/levels" has the document itself as parent. A list
    // erases by index, so there the last part is converted to a number.
    nlohmann::json& parent = doc[p.parent_pointer()];
    if (parent.is_array())
        parent.erase(std::stoul(p.back()));
    else
        parent.erase(p.back());
}

TEST(LevelContent, ReadsTheShippedLevels) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const auto& levels = content->levels().levels;
    ASSERT_GE(levels.size(), 6u);
    // These exact values are pinned to the shipped file, so a change to its first level has to be
    // made here too.
    EXPECT_EQ(levels[0].balls, 6);
    EXPECT_EQ(levels[0].target, 3);
    EXPECT_EQ(levels[0].shootPoint, glm::vec2(0.f, -7.f));
}

TEST(LevelContent, ABadValueIsRefusedNamingItsField) {
    // Some values pass the plain range check and fail a later one. A z of -1 lies within -19 to 0
    // but is not in front of the hoop, and -19 is on the edge of that range but too far for a
    // perfect throw. The upper limit of target is the level's own ball count, hence 6 is refused
    // against 5.
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* says;
    } cases[] = {
        {"/levels/2/balls", 0, "levels[2].balls: expected a whole number from 1 to 10, got 0"},
        {"/levels/2/balls", 2.5, "levels[2].balls: expected a whole number from 1 to 10"},
        {"/levels/2/balls", -1, "levels[2].balls: expected a whole number from 1 to 10, got -1"},
        {"/levels/1/balls", 11, "levels[1].balls: expected a whole number from 1 to 10, got 11"},
        {"/levels/1/balls", 18446744073709551615u, "levels[1].balls: expected a whole number from 1 to 10"},
        {"/levels/0/target", "three", "levels[0].target: expected a whole number from 1 to 5"},
        {"/levels/3/target", 6, "levels[3].target: expected a whole number from 1 to 5, got 6"},
        {"/levels/4/shootPoint/z", "far",
         "levels[4].shootPoint.z: expected a number of metres from -19 to 0"},
        {"/levels/4/shootPoint/z", 2.0,
         "levels[4].shootPoint.z: expected a number of metres from -19 to 0, got 2"},
        {"/levels/0/shootPoint/x", 1e300, "levels[0].shootPoint.x: expected a number of metres from -9 to 9"},
        {"/levels/0/shootPoint/x", -1e39, "levels[0].shootPoint.x: expected a number of metres from -9 to 9"},
        {"/levels/0/shootPoint/x", 9.5, "levels[0].shootPoint.x: expected a number of metres from -9 to 9"},
        {"/levels/0/shootPoint/z", -1.0, "levels[0].shootPoint: expected a point in front of the hoop"},
        {"/levels/0/shootPoint/z", 0.0, "levels[0].shootPoint: expected a point in front of the hoop"},
        {"/levels/1/shootPoint/z", -19.0,
         "levels[1].shootPoint: expected a point in reach of a perfect throw"},
        {"/levels/1/shootPoint", nullptr, "levels[1].shootPoint: expected an object"},
        {"/levels/2", 7, "levels[2]: expected an object"},
        {"/levels", nlohmann::json::object(), "levels: expected a list of 5 to 100 levels"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = FiveLevels();
        // Assigning through the pointer replaces the good value in a fresh document, so the cases
        // cannot affect one another.
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_FALSE(LevelContent::Read(doc, error)) << c.pointer << " = " << c.value;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    struct Removal {
        const char* pointer;  // erased from five good levels
        const char* says;
    } removals[] = {
        {"/levels/1/balls", "levels[1].balls: missing"},
        {"/levels/3/target", "levels[3].target: missing"},
        {"/levels/0/shootPoint/x", "levels[0].shootPoint.x: missing"},
        {"/levels/4/shootPoint", "levels[4].shootPoint: missing"},
        {"/levels/4", "levels: expected a list of 5 to 100 levels, got 4"},
        {"/levels", "levels: missing"},
    };
    for (const Removal& r : removals) {
        nlohmann::json doc = FiveLevels();
        Erase(doc, r.pointer);
        std::string error;
        EXPECT_FALSE(LevelContent::Read(doc, error)) << r.pointer;
        // Compared whole, unlike the fragments above: removing a field must give precisely this
        // message.
        EXPECT_EQ(error, r.says);
    }
}

TEST(LevelContent, AcceptsTheEdgesOfEveryRange) {
    nlohmann::json doc = FiveLevels();
    // The target may equal the ball count, here 10 of 10, and z = -3 is still far enough from the
    // hoop.
    doc["levels"][0] = {{"balls", 10}, {"target", 10}, {"shootPoint", {{"x", 0.0}, {"z", -3.0}}}};
    doc["levels"][1] = {{"balls", 1}, {"target", 1}, {"shootPoint", {{"x", -9.0}, {"z", -7.0}}}};
    doc["levels"][2]["shootPoint"]["x"] = 9;  // a whole number where metres are read
    while (doc["levels"].size() < LevelContent::kMaxLevels) doc["levels"].push_back(doc["levels"][4]);
    std::string error;
    const auto content = LevelContent::Read(doc, error);
    ASSERT_TRUE(content) << error;
    EXPECT_EQ(content->levels.size(), static_cast<size_t>(LevelContent::kMaxLevels));
    EXPECT_EQ(content->levels[1].shootPoint, glm::vec2(-9.f, -7.f));
    // The list already holds kMaxLevels entries, so one more makes 101 and the same document is
    // now refused.
    doc["levels"].push_back(doc["levels"][4]);
    EXPECT_FALSE(LevelContent::Read(doc, error));
    EXPECT_EQ(error, "levels: expected a list of 5 to 100 levels, got 101");
}

TEST(LevelContent, ABadLevelStopsTheGameFileFromLoading) {
    nlohmann::json doc = FiveLevels();
    doc["levels"][2]["balls"] = -1;
    std::string error;
    EXPECT_FALSE(GameContent::Parse(doc.dump(), "game.json", error));
    // Parse puts the file name in front of the message that the level check produced.
    EXPECT_EQ(error, "game.json: levels[2].balls: expected a whole number from 1 to 10, got -1");
}

}  // namespace
