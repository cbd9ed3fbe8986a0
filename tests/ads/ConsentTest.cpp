/*
 * Checks how the consent gate turns a stored preference into an open or closed main menu and into
 * the answer that the ad network and the analytics hear. SetUp puts recording services into the
 * engine and registers a menu scene; Launch loads that scene, so each call stands for a new start
 * of the game. Tests write the "Consent" key before Launch, because the stored answer is applied
 * at start, and then look at the two scene objects, the services and the store.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/Consent.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/analyticssdk/RecordingAnalytics.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "support/TestWorld.h"

namespace {

struct ConsentFixture : ::testing::Test {
    TestWorld world;
    // The scene builder sets these references again on each load, so after a second Launch they
    // point at the new objects.
    Ref<Consent> gate;
    Ref<SceneObject> dialogue, camera;
    std::vector<std::string> opened;
    ScriptedAdNetwork* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;

    void SetUp() override {
        // The engine takes over the service, so the raw pointer only borrows it and must not
        // outlive world.
        ads = &world.engine().AddService(std::make_unique<ScriptedAdNetwork>(world.engine()));
        analytics = &world.engine().AddService(std::make_unique<RecordingAnalytics>(world.engine()));
        world.engine().urlOpener = [this](const std::string& a) { opened.push_back(a); };
        world.engine().scenes().Register(0, "Menu", [this](Scene& s) {
            SceneObject& cam = s.CreateObject("MainMenuCamera");
            // The camera starts off, so finding it active later means that the gate switched it
            // on.
            cam.SetActive(false);
            SceneObject& dlg = s.CreateObject("ConsentDialog");
            auto& c = s.CreateObject("Consent").AddComponent<Consent>();
            c.Dialogue = &dlg;
            c.MainMenuCamera = &cam;
            gate = &c;
            dialogue = &dlg;
            camera = &cam;
        });
    }
    void Launch() {
        world.engine().scenes().LoadSceneNow(0);
        world.Frame();
    }
    // Not the exact opposite of GateClosed: when both objects are on, or both off, the two are
    // false. That is why the start test checks both.
    [[nodiscard]] bool GateOpen() const { return !dialogue->activeSelf() && camera->activeSelf(); }
    [[nodiscard]] bool GateClosed() const { return dialogue->activeSelf() && !camera->activeSelf(); }
};

TEST_F(ConsentFixture, OnlyAStoredYesOrNoOpensTheGateAtStart) {
    struct Case {
        std::optional<int> stored;
        bool opens;
    } cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, true}, {3, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Clearing first makes "absent" mean a missing key and not a value left by the case
        // before.
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt("Consent", *c.stored);
        Launch();
        EXPECT_EQ(GateOpen(), c.opens);
        EXPECT_EQ(GateClosed(), !c.opens);
    }
}

TEST_F(ConsentFixture, YesAndNoStoreTheirAnswerAndOpenTheGateAlikeAndTheNextLaunchOpensAtOnce) {
    struct Case {
        void (Consent::*press)();
        int stored;
    } cases[] = {{&Consent::Yes, 1}, {&Consent::No, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::DeleteAll();
        Launch();
        ASSERT_TRUE(GateClosed());
        (gate.Get()->*c.press)();
        EXPECT_EQ(Prefs::GetInt("Consent"), c.stored);
        EXPECT_TRUE(GateOpen());
        // The store is not cleared here, so this start has to open the gate from the answer just
        // saved.
        Launch();
        EXPECT_TRUE(GateOpen());
    }
}

TEST_F(ConsentFixture, TheAnswerReachesTheAdNetworkAndTheAnalyticsAtStartAndWhenGiven) {
    struct Case {
        std::optional<int> stored;
        ConsentAnswer atStart;
    } cases[] = {{std::nullopt, ConsentAnswer::Unanswered},
                 {1, ConsentAnswer::Yes},
                 {2, ConsentAnswer::No},
                 {3, ConsentAnswer::Unanswered}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        Prefs::DeleteAll();
        ads->SetConsent(ConsentAnswer::Yes);  // whatever was said before is replaced at start
        analytics->SetConsent(ConsentAnswer::Yes);
        if (c.stored) Prefs::SetInt("Consent", *c.stored);
        Launch();
        EXPECT_EQ(ads->consent(), c.atStart);
        EXPECT_EQ(analytics->consent(), c.atStart);
    }
    // Covers an answer given during a run: with an empty store the start reports Unanswered, and
    // No() must then replace that in both services and store 2.
    Prefs::DeleteAll();
    Launch();
    gate->No();
    EXPECT_EQ(ads->consent(), ConsentAnswer::No);
    EXPECT_EQ(analytics->consent(), ConsentAnswer::No);
    EXPECT_EQ(Prefs::GetInt("Consent"), 2) << "stored as before";
    gate->Link("https://example.com/privacy");
    EXPECT_EQ(ads->consent(), ConsentAnswer::No) << "a link changes nothing";
}

TEST_F(ConsentFixture, LinkOpensTheAddressAndLeavesTheDialogueAndTheAnswerAlone) {
    Launch();
    gate->Link("https://example.com/privacy");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_TRUE(GateClosed());
    // HasKey tells a missing answer from a stored 0, which GetInt could not.
    EXPECT_FALSE(Prefs::HasKey("Consent"));
}

}  // namespace
