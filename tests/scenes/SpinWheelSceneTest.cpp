/*
 * Plays the spin wheel scene through a whole game session: press spin, wait for the turn, collect
 * the win and return to the menu. Input goes through the pointer queue and time passes only by
 * stepping frames, so a click or a wait has an effect once Run has stepped the session. Results
 * are read from the wheel, the stored values and the visible controls.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/GameSession.h"
#include "core/GameConfiguration.h"
#include "core/SceneIndex.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "rewards/Sector.h"
#include "rewards/WheelController.h"
#include "support/TestWorld.h"

namespace {

// The real scene 2 in a headless session, pressed through the pointer like a finger.
class SpinWheelSceneTest : public ::testing::Test {
protected:
    TestWorld scratch;  // for its temporary data directory
    // Declared after scratch and so destroyed before it, which keeps the data directory's owner
    // alive as long as the session.
    std::unique_ptr<GameSession> session;

    void SetUp() override {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = scratch.dataDir().string();
        options.scene = SceneIndex::kSpinWheel;
        // A fixed seed and clock make the run repeatable.
        options.seed = 11;
        options.now = "2026-06-01T09:00";
        session = std::make_unique<GameSession>(options);
        std::string error;
        ASSERT_TRUE(session->Start(error)) << error;
        session->Frame(TestWorld::kStep);
    }
    void TearDown() override { session->Finish(); }

    void Run(double seconds) {
        // The division is cut to whole frames, so a wait may fall short by part of a frame.
        for (int i = 0; i < static_cast<int>(seconds / TestWorld::kStep); ++i)
            session->Frame(TestWorld::kStep);
    }
    bool Click(const std::string& name) {
        // The locator is empty when the control cannot be found on screen, and Click then reports
        // false without queueing anything. Otherwise press and release land on the same point and
        // the frames after them deliver both.
        const auto centre = session->locator(name);
        if (!centre) return false;
        session->engine().input().QueuePointerDown(*centre);
        session->engine().input().QueuePointerUp(*centre);
        Run(0.1);
        return true;
    }
    WheelController* Wheel() { return session->engine().scenes().FindObjectOfType<WheelController>(); }
};

TEST_F(SpinWheelSceneTest, TheWheelShowsItsSectorsAsCoinsWithOneBigWin) {
    const auto& sectors = Wheel()->sectorList();
    ASSERT_GE(sectors.size(), 8u);
    std::set<std::string> labels;
    int bigWins = 0;
    for (const auto& s : sectors) {
        labels.insert(s->Text->text);
        EXPECT_EQ(s->Text->text, Sector::FormatN0(s->Coins()));
        bigWins += s->BigWin() ? 1 : 0;
    }
    // As many distinct labels as sectors means that no two sectors offer the same amount.
    EXPECT_EQ(labels.size(), sectors.size());
    EXPECT_TRUE(labels.count("1,000"));
    EXPECT_EQ(bigWins, 1);
}

TEST_F(SpinWheelSceneTest, SpinCollectAndBackToTheMenu) {
    ASSERT_TRUE(Click("SpinButton"));
    EXPECT_TRUE(Wheel()->isSpinning());
    EXPECT_FALSE(session->locator("CollectButton"));
    Run(12.0);  // the turn, and the app-open ad of the fifth second has closed itself
    ASSERT_FALSE(Wheel()->isSpinning());
    bool big = false;
    // Read before collecting, to compare with the cash afterwards. The session starts with its own
    // data directory, so the cash is expected to equal this one win.
    const int won = Wheel()->GetWin(big);
    ASSERT_TRUE(Click("CollectButton"));
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("Cash"), won);
    EXPECT_EQ(Prefs::GetInt("SpinRewardCollected"), 1);
    EXPECT_FALSE(session->locator("SpinButton")) << "hidden while the cool-down runs";
    Run(1.0);
    auto* countdown = session->engine().scenes().activeScene()->Find("SpinWheelCanvas/TimeText");
    ASSERT_NE(countdown, nullptr);
    // About 1.1 s have passed since the collect press, 0.1 in Click and 1.0 here: 24 hours less
    // that is 23:59:58.9, shown without the fraction.
    EXPECT_EQ(countdown->GetComponent<Text>()->text, "23:59:58");

    ASSERT_TRUE(Click("MenuButton"));
    Run(0.1);
    EXPECT_EQ(session->engine().scenes().activeScene()->buildIndex(), SceneIndex::kMainMenu);
    EXPECT_EQ(Prefs::GetInt("SpinOn"), 1);
}

}  // namespace
