#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "platform/engine/Scene.h"
#include "support/TestWorld.h"

namespace {

TEST(InputScript, ParsesEveryCommandAndSortsByTime) {
    std::string error;
    const auto script = InputScript::Parse(
        "# warm-up\n2 quit\n0.5 tap\n0.6 tap 10 20\n0.7 down 1 2\n0.8 move 3 4  # drag\n0.9 up 5 6\n"
        "1 click PlayButton\n1.1 type Ace Baller\n1.2 pause\n1.3 resume\n",
        "s", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands();
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c.front().kind, ScriptCommand::Kind::Tap);
    EXPECT_FALSE(c.front().position);
    EXPECT_EQ(*c[1].position, glm::vec2(10, 20));
    EXPECT_EQ(c[5].text, "PlayButton");
    EXPECT_EQ(c[6].text, "Ace Baller");
    EXPECT_EQ(c.back().kind, ScriptCommand::Kind::Quit);
}

TEST(InputScript, BadLinesAreNamed) {
    const char* bad[] = {"tap", "-1 tap", "1 tap 5", "1 down", "1 move a b", "1 click", "1 quit now", "1 jump", "1"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(std::string("0 tap\n") + line + "\n", "s", error)) << line;
        EXPECT_EQ(error.rfind("s:2: ", 0), 0u) << line << " -> " << error;
    }
}

TEST(ScriptPlayer, TapPressesOnOneFrameAndReleasesOnTheNextAtItsTime) {
    TestWorld world;
    world.Load([](Scene&) {});
    std::string error;
    ScriptPlayer player(*InputScript::Parse("0.5 tap 100 200\n1 pause\n", "s", error), {});
    std::vector<int64_t> downs, ups;
    for (int i = 0; i < 70; ++i) {
        player.Feed(world.engine(), world.engine().time().realtimeSinceStartup);
        world.Frame();
        if (world.engine().input().pointerDown()) downs.push_back(world.engine().time().frameCount);
        if (world.engine().input().pointerUp()) ups.push_back(world.engine().time().frameCount);
    }
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], downs[0] + 1);
    EXPECT_NEAR(downs[0] / 60.0, 0.5, 2.0 / 60);
    EXPECT_EQ(world.engine().input().pointerPosition(), glm::vec2(100, 200));
    EXPECT_TRUE(world.engine().applicationPaused());
}

}  // namespace
