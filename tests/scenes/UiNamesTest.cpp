#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/SceneIndex.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"

namespace {

// The names from the scene's root down to `o`, as a script writes them ("Canvas/Shop/Equip").
std::string PathOf(const SceneObject& o) {
    std::string path = o.name;
    for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Scripts and autoplayers press a button by its name or by a path of names down from a parent:
// every button of every shipped scene, shown or not yet, can be named so that no other matches.
TEST(UiNames, EveryButtonOfEverySceneHasAPathOfItsOwn) {
    for (int scene : {SceneIndex::kMainMenu, SceneIndex::kLevel, SceneIndex::kSpinWheel}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        TestWorld scratch;  // for its temporary data directory
        LaunchOptions options;
        options.headless = true;
        options.dataDir = scratch.dataDir().string();
        options.scene = scene;
        GameSession session(options);
        session.setupEngine = [](Engine& e) { e.SetQuietStderr(true); };
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        session.Frame(TestWorld::kStep);

        std::vector<Button*> buttons;
        session.engine().scenes().activeScene()->FindObjectsOfType<Button>(buttons, /*includeInactive*/ true);
        ASSERT_FALSE(buttons.empty());
        std::map<std::string, int> paths;
        for (const Button* b : buttons) {
            EXPECT_FALSE(b->gameObject().name.empty()) << PathOf(b->gameObject());
            ++paths[PathOf(b->gameObject())];
        }
        for (const auto& [path, count] : paths) EXPECT_EQ(count, 1) << path;
        session.Finish();
    }
}

}  // namespace
