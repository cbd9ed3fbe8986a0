/*
 * Loads the menu once, then a level and the menu twice more, and checks that the managers built
 * first are still the ones in use. Every menu load runs LongLivedObjects::Place again, so the
 * later copies must give way to the objects behind the static instances. The scripted ad network
 * and the recording analytics join the engine before the first load and count the requests that
 * reach them.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/FbAnalytics.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/analyticssdk/RecordingAnalytics.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "rewards/TimeManagement.h"
#include "scenes/AdContent.h"
#include "scenes/LongLivedObjects.h"
#include "support/TestWorld.h"

namespace {

TEST(LongLivedObjects, SurviveLoadsAndTheCopiesOfALaterMenuLoadStepAside) {
    TestWorld world;
    Engine& e = world.engine();
    auto& net = e.AddService(std::make_unique<ScriptedAdNetwork>(e));
    auto& sdk = e.AddService(std::make_unique<RecordingAnalytics>(e));
    AdContent ads;
    ads.format(AdPlacement::Interstitial).ids = {"i0", "i1"};
    e.scenes().Register(0, "Menu", [&](Scene& s) { LongLivedObjects::Place(s, ads); });
    e.scenes().Register(1, "Level", [](Scene& s) { s.CreateObject("Level"); });
    e.scenes().LoadSceneNow(0);
    world.Frames(3);
    sdk.Complete(DependencyStatus::Available);
    world.Frame();
    Ref<AdsManager> manager = AdsManager::Instance;
    Ref<FbAnalytics> analytics = FbAnalytics::Instance;
    Ref<TimeManagement> keeper = TimeManagement::instance;
    ASSERT_TRUE(keeper);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(analytics);
    EXPECT_EQ(manager->slot(AdPlacement::Interstitial).ids, (std::vector<std::string>{"i0", "i1"}))
        << "configured from the content";

    // The level load shows that the objects outlive the menu; the two menu loads after it each
    // place a fresh set of copies.
    for (int scene : {1, 0, 0}) {
        e.scenes().LoadScene(scene);
        world.Frames(3);
    }
    EXPECT_EQ(AdsManager::Instance.Get(), manager.Get());
    EXPECT_EQ(FbAnalytics::Instance.Get(), analytics.Get());
    EXPECT_EQ(TimeManagement::instance.Get(), keeper.Get());
    // Unchanged instances would not rule out a leftover copy, so the objects are counted too.
    EXPECT_EQ(e.scenes().FindObjectsOfType<TimeManagement>(true).size(), 1u);
    EXPECT_TRUE(analytics->firebaseInitialized);
    EXPECT_EQ(e.scenes().FindObjectsOfType<AdsManager>(true).size(), 1u);
    EXPECT_EQ(e.scenes().FindObjectsOfType<FbAnalytics>(true).size(), 1u);
    // Three menu loads still make one check and one interstitial load: a discarded copy asks for
    // neither.
    EXPECT_EQ(sdk.checksRequested(), 1u);
    EXPECT_EQ(net.loadCount(AdFormat::Interstitial), 1u);
}

}  // namespace
