#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/SceneIndex.h"
#include "platform/app/LogCapture.h"
#include "support/TestWorld.h"

namespace {

// Every reference a behaviour of the shipped scenes declares required is wired: building the
// scene writes no "Missing wiring" warning, and behaviours on panels not shown yet (which wake
// only when opened) have none left empty either.
TEST(RequiredWiringScenes, EveryRealSceneWiresEveryRequiredReference) {
    for (int scene : {SceneIndex::kMainMenu, SceneIndex::kLevel, SceneIndex::kSpinWheel}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        TestWorld scratch;  // for its temporary data directory
        LogCapture log;
        LaunchOptions options;
        options.headless = true;
        options.dataDir = scratch.dataDir().string();
        options.scene = scene;
        GameSession session(options);
        session.setupEngine = [&log](Engine& e) {
            e.AddLogSink(log.sink());
            e.SetQuietStderr(true);
        };
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        for (int i = 0; i < 3; ++i) session.Frame(TestWorld::kStep);

        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find("Missing wiring"), std::string::npos) << line;
        std::vector<Behaviour*> all;
        SceneManager& scenes = session.engine().scenes();
        scenes.activeScene()->FindObjectsOfType<Behaviour>(all, /*includeInactive*/ true);
        scenes.persistentScene().FindObjectsOfType<Behaviour>(all, /*includeInactive*/ true);
        for (const Behaviour* b : all)
            for (const std::string& field : b->MissingRequired())
                ADD_FAILURE() << b->Describe() << ": " << field;
        session.Finish();
    }
}

}  // namespace
