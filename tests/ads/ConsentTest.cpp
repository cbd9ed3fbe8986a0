#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/Consent.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "support/TestWorld.h"

namespace {

struct ConsentFixture : ::testing::Test {
    TestWorld world;
    Ref<Consent> gate;
    Ref<SceneObject> dialogue, camera;
    std::vector<std::string> opened;

    void SetUp() override {
        world.engine().urlOpener = [this](const std::string& a) { opened.push_back(a); };
        world.engine().scenes().Register(0, "Menu", [this](Scene& s) {
            SceneObject& cam = s.CreateObject("MainMenuCamera");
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
        Launch();
        EXPECT_TRUE(GateOpen());
    }
}

TEST_F(ConsentFixture, LinkOpensTheAddressAndLeavesTheDialogueAndTheAnswerAlone) {
    Launch();
    gate->Link("https://example.com/privacy");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_TRUE(GateClosed());
    EXPECT_FALSE(Prefs::HasKey("Consent"));
}

}  // namespace
