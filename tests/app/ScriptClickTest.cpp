/*
 * Checks that a scripted click finds a button by name and presses it through the normal pointer
 * input. The player asks the router for the object's centre on the screen, feeds a press and a
 * release there, and the button's counter shows whether the click landed.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace ui_fixture;

// "click <name>" presses and releases at the centre of the named object, found as the game
// session finds it: through the pointer router.
TEST(ScriptClick, PressesTheNamedObjectLikeAFingerAndWarnsWhenItIsNotShown) {
    UiWorld world;
    int play = 0, hiddenClicks = 0;
    world.Load([&](Scene& s) {
        Canvas& canvas = MakeCanvas(s, "Canvas");
        // The rectangle starts at (170, 600) and measures 200 by 100, so its centre is (270, 650),
        // the pointer position expected at the end.
        MakeButton(canvas.gameObject(), "PlayButton", {170, 600, 200, 100}, play);
        MakeButton(canvas.gameObject(), "ExitYes", {0, 0, 100, 100}, hiddenClicks)
            .gameObject()
            .SetActive(false);
    });
    std::string error;
    // The third command names the button by its path. It must find the same object as the bare
    // name, which makes two clicks in all.
    auto script = InputScript::Parse("0.2 click PlayButton\n0.5 click ExitYes\n0.6 click Canvas/PlayButton\n",
                                     "s", error);
    ASSERT_TRUE(script) << error;
    UiPointerRouter& router = world.router();
    ScriptPlayer player(std::move(*script),
                        [&router](const std::string& name) { return router.ScreenCentreOf(name); });
    for (int i = 0; i < 60; ++i) {
        player.Feed(world.engine(), world.engine().time().realtimeSinceStartup);
        world.Frame();
    }
    EXPECT_EQ(play, 2);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_TRUE(world.log().ContainsSubstring("script line 2: no object named 'ExitYes'"));
    EXPECT_EQ(world.engine().input().pointerPosition(), glm::vec2(270, 650));
}

}  // namespace
