/*
 * Checks the three outcomes of reading game content: accepted, refused with a message, or accepted
 * with a warning. Load takes a path, while Parse takes the text and a name that it puts before its
 * messages. A refusal yields an empty result and fills the error string; warnings travel with the
 * loaded content.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "scenes/GameContent.h"

namespace {

TEST(GameContent, TheShippedContentLoads) {
    std::string error;
    EXPECT_TRUE(GameContent::Load(GameContent::DefaultFile(), error)) << error;
}

TEST(GameContent, BrokenFilesAreRefusedWithAMessageThatPointsAtTheFault) {
    struct Case {
        const char* text;
        // Only a part of the message, so "version: expected 1" also matches a longer text.
        const char* says;
    } cases[] = {
        {"{\n  \"levels\": [\n    {\"balls\": 3,}\n  ]\n}\n", "line 3"},
        {"", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
        // Parses, but nothing could be played.
        {"{}", "levels: missing"},
        {R"({"version": 1, "ads": {"test": false}})", "levels: missing"},
        {R"({"levels": []})", "levels: expected a list of 5 to 100 levels, got 0"},
        {R"({"levels": null})", "levels: expected a list of 5 to 100 levels"},
        // Another version of the format is not read field by field.
        {R"({"version": 2, "levels": []})",
         "version: expected 1 (the content format this game reads), got 2"},
        {R"({"version": "1", "levels": []})", "version: expected 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(GameContent::Parse(c.text, "game.json", error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(error.rfind("game.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(GameContent::Load("/nonexistent/game.json", error));
    EXPECT_NE(error.find("/nonexistent/game.json"), std::string::npos);
}

// A misspelt section is said once and left out; the rest loads.
TEST(GameContent, UnknownTopLevelFieldsAreWarnedAbout) {
    std::ifstream in(GameContent::DefaultFile());
    nlohmann::json doc = nlohmann::json::parse(in);
    // The rest is the shipped document, so the single warning expected below also requires that
    // file to give none.
    doc["reward"] = nlohmann::json::object();
    std::string error;
    ::testing::internal::CaptureStderr();
    const auto content = GameContent::Parse(doc.dump(), "game.json", error);
    // Ends the capture before the ASSERT, whose early return would otherwise leave stderr
    // captured.
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(content) << error;
    ASSERT_EQ(content->warnings().size(), 1u);
    EXPECT_EQ(content->warnings()[0].rfind("game.json: reward: unknown field, ignored", 0), 0u)
        << content->warnings()[0];
    EXPECT_EQ(err, content->warnings()[0] + "\n");
}

}  // namespace
