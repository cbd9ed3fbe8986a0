/*
 * Checks the input script from text to effect. InputScript::Parse turns lines of time, command and
 * arguments into a list sorted by time, or returns nothing and names the bad line. ScriptPlayer
 * then hands over the commands that are due each time Feed is called with the current time. The
 * player tests call Feed before each Frame, so that frame already sees the input.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "platform/engine/Scene.h"
#include "support/TestWorld.h"

namespace {

TEST(InputScript, ParsesEveryCommandAndSortsByTime) {
    // The quit line is written first but has the latest time, so sorting must move it from the
    // front to the back. The comment line makes no command, which leaves ten.
    std::string error;
    const auto script = InputScript::Parse(
        "# warm-up\n2 quit\n0.5 tap\n0.6 tap 10 20\n0.7 down 1 2\n0.8 move 3 4  # drag\n0.9 up 5 6\n"
        "1 click PlayButton\n1.1 type Ace Baller\n1.2 pause\n1.3 resume\n",
        "s", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands();
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c.front().kind, ScriptCommand::Kind::Tap);
    // A tap without coordinates keeps its position empty instead of defaulting to a point.
    EXPECT_FALSE(c.front().position);
    EXPECT_EQ(*c[1].position, glm::vec2(10, 20));
    EXPECT_EQ(c[5].text, "PlayButton");
    // The text runs to the end of the line, so a space inside it is kept.
    EXPECT_EQ(c[6].text, "Ace Baller");
    EXPECT_EQ(c.back().kind, ScriptCommand::Kind::Quit);
}

TEST(InputScript, ReadsWindowResizesAndEvents) {
    std::string error;
    const auto script = InputScript::Parse(
        "1 resize 1 1\n2 resize 2160 3840\n3 window minimize\n4 window focus\n", "s", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Resize);
    // 1 is the smallest side accepted. The bad lines below show 0 and 16385 being refused.
    EXPECT_EQ(glm::ivec2(c[0].width, c[0].height), glm::ivec2(1, 1));
    EXPECT_EQ(glm::ivec2(c[1].width, c[1].height), glm::ivec2(2160, 3840));
    EXPECT_EQ(c[2].kind, ScriptCommand::Kind::Window);
    EXPECT_EQ(c[2].text, "minimize");
    EXPECT_EQ(c[3].text, "focus");
}

TEST(InputScript, BadLinesAreNamed) {
    const char* bad[] = {"tap",
                         "-1 tap",
                         "1 tap 5",
                         "1 down",
                         "1 move a b",
                         "1 click",
                         "1 quit now",
                         "1 jump",
                         "1",
                         "1 resize",
                         "1 resize 100",
                         "1 resize 0 100",
                         "1 resize 100 -5",
                         "1 resize 10.5 10",
                         "1 resize 16385 10",
                         "1 resize 1 1 1",
                         "1 window",
                         "1 window explode",
                         "1 window minimize now"};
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
    // The empty second argument is the lookup for click names, which this script does not use.
    ScriptPlayer player(*InputScript::Parse("0.5 tap 100 200\n1 pause\n", "s", error), {});
    std::vector<int64_t> downs, ups;
    // At 60 frames a second, 70 frames last about 1.17 seconds, enough to pass the pause at 1
    // second.
    for (int i = 0; i < 70; ++i) {
        player.Feed(world.engine(), world.engine().time().realtimeSinceStartup);
        world.Frame();
        if (world.engine().input().pointerDown()) downs.push_back(world.engine().time().frameCount);
        if (world.engine().input().pointerUp()) ups.push_back(world.engine().time().frameCount);
    }
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], downs[0] + 1);
    // Two frames of slack allow for the step between the time passed to Feed and the frame that
    // shows the press.
    EXPECT_NEAR(downs[0] / 60.0, 0.5, 2.0 / 60);
    EXPECT_EQ(world.engine().input().pointerPosition(), glm::vec2(100, 200));
    EXPECT_TRUE(world.engine().applicationPaused());
}

// Without a window (headless) a resize or window event is a warning and the run plays on; with
// one, each command reaches the window's control once, at its time.
TEST(ScriptPlayer, HandsResizesAndWindowEventsToTheWindowOrWarnsWithoutOne) {
    const char* text = "0.2 resize 600 1066\n0.4 window minimize\n0.5 tap 10 10\n";
    for (const bool windowed : {false, true}) {
        TestWorld world;
        world.Load([](Scene&) {});
        std::string error;
        std::vector<std::string> journal;
        // Left empty in the run without a window, which is how the player knows that it has to
        // warn.
        ScriptPlayer::WindowControl control;
        if (windowed)
            control = [&](const ScriptCommand& c) {
                // Each entry starts with the frame count, so the journal proves both when a
                // command arrived and that it arrived once. At 60 frames a second, 0.2 seconds is
                // frame 12 and 0.4 seconds is frame 24.
                journal.push_back(std::to_string(world.engine().time().frameCount) + " " +
                                  (c.kind == ScriptCommand::Kind::Resize
                                       ? std::to_string(c.width) + "x" + std::to_string(c.height)
                                       : c.text));
            };
        ScriptPlayer player(*InputScript::Parse(text, "s", error), {}, control);
        int downs = 0;
        for (int i = 0; i < 60; ++i) {
            player.Feed(world.engine(), world.engine().time().realtimeSinceStartup);
            world.Frame();
            downs += world.engine().input().pointerDown();
        }
        // The tap comes after both window commands, so counting one press shows that neither of
        // them stopped the script.
        EXPECT_EQ(downs, 1) << windowed;
        EXPECT_TRUE(player.finished());
        if (windowed) {
            EXPECT_EQ(journal, (std::vector<std::string>{"12 600x1066", "24 minimize"}));
            EXPECT_FALSE(world.log().ContainsSubstring("no window"));
        } else {
            // The warning counts lines of the script text, starting from 1.
            EXPECT_TRUE(world.log().ContainsSubstring("script line 1: there is no window to resize"));
            EXPECT_TRUE(world.log().ContainsSubstring("script line 2: there is no window"));
        }
    }
}

}  // namespace
