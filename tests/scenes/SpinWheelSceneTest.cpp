#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "core/SceneIndex.h"
#include "support/TestWorld.h"

namespace {

// The menu's spin button leads to scene 2; a player must always find the way back.
TEST(SpinWheelScene, MenuButtonLeadsBackToTheMainMenu) {
    TestWorld scratch;  // for its temporary data directory
    LaunchOptions options;
    options.headless = true;
    options.dataDir = scratch.dataDir().string();
    options.scene = SceneIndex::kSpinWheel;
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    session.Frame(TestWorld::kStep);

    const auto centre = session.locator("MenuButton");
    ASSERT_TRUE(centre);
    session.engine().input().QueuePointerDown(*centre);
    session.engine().input().QueuePointerUp(*centre);
    for (int i = 0; i < 3; ++i) session.Frame(TestWorld::kStep);
    EXPECT_EQ(session.engine().scenes().activeScene()->buildIndex(), SceneIndex::kMainMenu);
    session.Finish();
}

}  // namespace
