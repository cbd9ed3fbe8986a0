/*
 * Exercises the analytics log against a recording SDK, so both the events sent and the lines
 * logged can be compared. The fixture loads a scene holding one log component, and each fixture
 * test then completes the SDK's dependency check with a chosen status. That status decides whether
 * instance events get through, while the static call goes to the SDK either way. A last test
 * without the fixture compares the built event names.
 */
#include <gtest/gtest.h>

#include "ads/AnalyticsEvent.h"
#include "ads/FbAnalytics.h"
#include "platform/analyticssdk/RecordingAnalytics.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

struct AnalyticsFixture : ::testing::Test {
    TestWorld world;
    RecordingAnalytics* sdk = nullptr;
    Ref<FbAnalytics> log;

    void SetUp() override {
        // Registered before the scene loads, because the log has already requested its check by
        // the time the load returns. The engine takes the object over, and sdk is a plain pointer
        // into it.
        sdk = &world.engine().AddService(std::make_unique<RecordingAnalytics>(world.engine()));
        world.engine().scenes().Register(0, "Menu", [this](Scene& s) {
            auto& a = s.CreateObject("FbAnalytics").AddComponent<FbAnalytics>();
            // The builder runs again when the scene is reloaded, so the guard keeps log on the
            // first component rather than the copy.
            if (!log) log = &a;
        });
        world.engine().scenes().LoadSceneNow(0);
    }
    void Check(DependencyStatus status) {
        sdk->Complete(status);
        // The outcome is looked at after a frame has run, not straight after completion.
        world.Frame();
    }
};

TEST_F(AnalyticsFixture, EventsBeforeTheCheckAreDroppedAndAfterASuccessfulOneAreSentAndLogged) {
    ASSERT_EQ(FbAnalytics::Instance.Get(), log.Get());
    EXPECT_EQ(sdk->checksRequested(), 1u);
    EXPECT_EQ(log->dependencyStatus, 7);
    FbAnalytics::Instance->LogEvent(AnalyticsEvent::MenuStart);
    world.Frames(5);
    EXPECT_TRUE(sdk->events().empty());
    EXPECT_FALSE(world.log().Contains("Menu_Start"));

    Check(DependencyStatus::Available);
    EXPECT_TRUE(log->firebaseInitialized);
    EXPECT_EQ(log->dependencyStatus, 0);
    EXPECT_TRUE(world.log().Contains("FireBase Initialized"));
    FbAnalytics::Instance->LogEvent(AnalyticsEvent::MenuStart);
    // Exactly one entry also shows that the MenuStart from before the check was dropped, not
    // queued and sent late.
    EXPECT_EQ(sdk->events(), std::vector<std::string>{"Menu_Start"});
    EXPECT_EQ(world.log().Count("Menu_Start"), 1u);
}

TEST_F(AnalyticsFixture, AFailedCheckClosesTheLogForGoodButDirectEventsStillReachTheSdk) {
    Check(DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(log->firebaseInitialized);
    EXPECT_EQ(log->dependencyStatus, 3);
    EXPECT_TRUE(world.log().Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    // The failure must be the newest entry, so this comes before any further event call.
    EXPECT_EQ(world.log().entries().back().level, LogLevel::Error);

    FbAnalytics::Instance->LogEvent(AnalyticsEvent::PauseGame);
    FbAnalytics::LogEventToSdk(AnalyticsEvent::OutDoorSelected(4));
    EXPECT_EQ(sdk->events(), std::vector<std::string>{"Out_Door_Selected4"});
    EXPECT_FALSE(world.log().Contains("Pause_Game"));
    EXPECT_FALSE(world.log().Contains("Out_Door_Selected4")) << "direct events are not echoed";
}

TEST_F(AnalyticsFixture, ASecondLogStepsAsideAndTheFirstKeepsItsState) {
    Check(DependencyStatus::Available);
    // Loading the same scene again builds a second log object; two frames later just the first may
    // remain, with no second check requested.
    world.engine().scenes().LoadScene(0);
    world.Frame();
    world.Frame();
    EXPECT_EQ(FbAnalytics::Instance.Get(), log.Get());
    EXPECT_TRUE(log->firebaseInitialized);
    EXPECT_EQ(world.engine().scenes().FindObjectsOfType<FbAnalytics>(true).size(), 1u);
    EXPECT_EQ(world.engine().scenes().Find("FbAnalytics"), &log->gameObject()) << "the copy's object is gone";
    EXPECT_EQ(sdk->checksRequested(), 1u);
}

TEST(AnalyticsEvent, LevelNumberedNamesAppendTheDigitsAndFollowInDoorBtnOnly) {
    struct Case {
        // The number follows the name with no separator or padding: level 0 ends in Complete0 and
        // level 10 in Complete10.
        std::string got, want;
    } cases[] = {
        {AnalyticsEvent::LevelComplete("Indoor", 0), "Indoor_Level_Complete0"},
        {AnalyticsEvent::LevelComplete("Outdoor", 10), "Outdoor_Level_Complete10"},
        {AnalyticsEvent::LevelFail("Indoor", 12), "Indoor_Level_Fail12"},
        {AnalyticsEvent::LevelFail("Outdoor", 3), "Outdoor_Level_Fail3"},
        {AnalyticsEvent::HomeButton(7), "Home_Buton7"},
        {AnalyticsEvent::OutDoorSelected(15), "Out_Door_Selected15"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
