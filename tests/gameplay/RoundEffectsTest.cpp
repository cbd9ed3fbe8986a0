#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfiguration.h"
#include "core/SoundsManager.h"
#include "gameplay/BallSounds.h"
#include "gameplay/FlashLabel.h"
#include "gameplay/RoundSummary.h"
#include "gameplay/WinCelebration.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace {

TEST(BallSounds, TellsTheRingTheBoardAndTheFloorApartByWhereTheBallTouches) {
    BallSounds sounds;  // the regulation ring at 3.05 m over the origin, the board 0.24 m behind it
    const struct {
        glm::vec3 ball;
        BallSounds::Surface surface;
    } cases[] = {
        {{0.f, 3.1f, -0.33f}, BallSounds::Surface::Rim},    // on the front of the ring
        {{0.33f, 3.0f, 0.f}, BallSounds::Surface::Rim},     // its side, from below
        {{0.f, 3.6f, 0.12f}, BallSounds::Surface::Board},   // against the board above the ring
        {{0.8f, 3.3f, 0.13f}, BallSounds::Surface::Board},  // its edge
        {{0.f, 0.12f, -3.f}, BallSounds::Surface::Floor},
        {{0.f, 0.12f, 0.2f}, BallSounds::Surface::Floor},  // under the board
        {{0.f, 3.f, 4.7f}, BallSounds::Surface::Floor},    // the stands behind
        {{0.f, 3.05f, 0.f}, BallSounds::Surface::Floor},   // through the middle of the ring
    };
    for (const auto& c : cases)
        EXPECT_EQ(sounds.SurfaceAt(c.ball), c.surface) << c.ball.x << ", " << c.ball.y << ", " << c.ball.z;
}

TEST(RoundSummary, AdvisesFromTheGradesOfTheRoundsThrows) {
    const struct {
        int early, perfect, late;
        const char* starts;
    } cases[] = {
        {5, 0, 1, "Too early"}, {1, 1, 4, "Too late"}, {2, 3, 1, "Release while"},
        {0, 0, 0, "Release"},   {2, 0, 2, "Release"},  {3, 3, 0, "Too early"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(RoundSummary::TipFor(c.early, c.perfect, c.late).starts_with(c.starts))
            << c.early << " " << c.perfect << " " << c.late << ": "
            << RoundSummary::TipFor(c.early, c.perfect, c.late);
}

// Shown twice while the game is paused: each showing hides itself after its time, counted in
// real time, and is announced once.
TEST(FlashLabel, HidesItselfOnRealTimeEachTimeItIsShown) {
    TestWorld world;
    FlashLabel* flash = nullptr;
    world.Load([&](Scene& s) {
        SceneObject& o = s.CreateObject("Grade");
        flash = &o.AddComponent<FlashLabel>();
        flash->seconds = 1.f;
        o.SetActive(false);
    });
    int shown = 0;
    flash->shown.AddListener([&] { ++shown; });
    Time::SetTimeScale(0.f);
    for (int round = 1; round <= 2; ++round) {
        flash->gameObject().SetActive(true);
        world.Step(0.9);
        EXPECT_TRUE(flash->gameObject().activeSelf()) << round;
        EXPECT_FLOAT_EQ(flash->transform().localScale.x, 1.f) << "popped in";
        world.Step(0.2);
        EXPECT_FALSE(flash->gameObject().activeSelf()) << round;
        EXPECT_EQ(shown, round);
    }
}

// The win's cash counts from the balance to the balance and the reward in real time, with one
// coin tick for every ten, and pays nothing itself.
TEST(WinCelebration, CountsTheRewardIntoTheCashShownWithATickForEveryTen) {
    TestWorld world;
    WinCelebration* win = nullptr;
    SoundsManager* sm = nullptr;
    world.Load([&](Scene& s) {
        SceneObject& sound = s.CreateObject("Sounds");
        sm = &sound.AddComponent<SoundsManager>();
        sm->cashTick = &sound.CreateChild("Tick").AddComponent<AudioSource>();
        SceneObject& o = s.CreateObject("Win");
        win = &o.AddComponent<WinCelebration>();
        win->cash = &o.CreateChild("Cash").AddComponent<Text>();
        o.SetActive(false);
    });
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::gameCashKey, 245);
    Time::SetTimeScale(0.f);
    win->gameObject().SetActive(true);
    EXPECT_EQ(win->cash->text, "245");
    world.Step(WinCelebration::kCountDelay + WinCelebration::kCountSeconds / 2.0);
    const int halfway = std::stoi(win->cash->text);
    EXPECT_GT(halfway, 270);
    EXPECT_LT(halfway, 320);
    world.Step(WinCelebration::kCountSeconds);
    EXPECT_EQ(win->cash->text, "345");
    EXPECT_EQ(sm->cashTick->playCount(), 10);
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameCashKey), 245);
}

}  // namespace
