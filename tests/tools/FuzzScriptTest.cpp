#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ControlNames.h"
#include "FuzzScript.h"
#include "app/InputScript.h"
#include "support/TestWorld.h"

namespace {

using K = ScriptCommand::Kind;

std::map<K, int> KindsOf(const InputScript& script) {
    std::map<K, int> kinds;
    for (const ScriptCommand& c : script.commands()) ++kinds[c.kind];
    return kinds;
}

// Every line the generator writes is one the game's parser takes, for headless and windowed
// scripts over many seeds; each command kind a run needs is there, the window's only windowed,
// and never a "close" or "quit" that would end the run early; no finger lands in a rectangle
// to keep off.
TEST(FuzzScript, WritesOnlyLinesTheGameAcceptsAndEveryKindOfInput) {
    const std::vector<std::string> controls = {"PlayButton", "NameInput", "Canvas/ExitYes"};
    const UiRect keepOff{40, 400, 170, 76};
    for (const bool windowed : {false, true})
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            const std::string text = FuzzScript::Generate({seed, 120.0, windowed, controls, {keepOff}});
            std::string error;
            const auto script = InputScript::Parse(text, "fuzz", error);
            ASSERT_TRUE(script) << error;
            EXPECT_GT(script->commands().size(), 240u);
            EXPECT_LE(script->commands().back().at, 125.0);
            const auto kinds = KindsOf(*script);
            for (const K k : {K::Tap, K::Down, K::Move, K::Up, K::Click, K::Type, K::Pause, K::Resume})
                EXPECT_GT(kinds.count(k), 0u) << seed << " lacks kind " << static_cast<int>(k);
            EXPECT_EQ(kinds.count(K::Quit), 0u);
            EXPECT_EQ(kinds.count(K::Resize) > 0, windowed) << seed;
            EXPECT_EQ(kinds.count(K::Window) > 0, windowed) << seed;
            for (const ScriptCommand& c : script->commands()) {
                if (c.kind == K::Click) {
                    EXPECT_NE(std::find(controls.begin(), controls.end(), c.text), controls.end());
                }
                if (c.position) {
                    EXPECT_FALSE((UiRect{36, 396, 178, 84}.Contains(*c.position)))
                        << seed << " line " << c.line;
                }
                if (c.kind == K::Window) {
                    EXPECT_NE(c.text, "close");
                }
            }
        }
}

// The same seed writes the same script; another seed another one. Every odd text survives the
// parser byte for byte (the generator relies on it to send invalid UTF-8 and control bytes).
TEST(FuzzScript, IsRepeatableAndTypesItsOddTextsUnchanged) {
    EXPECT_EQ(FuzzScript::Generate({7, 60.0, true, {"A"}, {}}),
              FuzzScript::Generate({7, 60.0, true, {"A"}, {}}));
    EXPECT_NE(FuzzScript::Generate({7, 60.0, true, {"A"}, {}}),
              FuzzScript::Generate({8, 60.0, true, {"A"}, {}}));
    for (const std::string& odd : FuzzScript::OddTexts()) {
        std::string error;
        const auto script = InputScript::Parse("1 type " + odd + "\n", "s", error);
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->commands().size(), 1u);
        EXPECT_EQ(script->commands()[0].text, odd);
    }
}

// The controls come from the real scene builders, hidden panels included: the consent and
// profile buttons of a first start, the level screen's and the wheel scene's.
TEST(ControlNames, ListsTheControlsOfEverySceneIncludingHiddenPanels) {
    TestWorld world;
    std::string error;
    const std::vector<std::string> names = ControlNames::OfEveryScene(world.dataDir().string(), error);
    ASSERT_FALSE(names.empty()) << error;
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const char* expected :
         {"PlayButton", "ConsentYesButton", "NameInput", "SaveNameButton", "CareerButton"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}

}  // namespace
