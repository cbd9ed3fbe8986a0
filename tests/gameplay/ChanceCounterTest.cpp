/*
 * Checks the ball count and its icons, then the two timed cut-scenes that keep the shooter and the
 * HUD hidden. The round tests call Played() on a RoundFixture before they read any state, while
 * the last test builds its own small scene in a TestWorld.
 */
#include <gtest/gtest.h>

#include "gameplay/CutScene.h"
#include "gameplay/RoundFixture.h"
#include "platform/engine/Time.h"

namespace {

TEST(ChanceCounter, ShowsTheBallsAndEmptiesIconsFromTheLastDown) {
    RoundFixture round(5, 3, 1);
    round.Played();
    ChanceCounter& c = *round.counter;
    EXPECT_EQ(c.ChanceText->text, "5");
    EXPECT_EQ(c.fixedText->text, "/5");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(c.Ballpng[i]->activeSelf()) << i;
    c.ChanceDecrease();
    EXPECT_EQ(c.Chance, 4);
    EXPECT_EQ(c.ChanceText->text, "4");
    // What goes out is the icon's first child, and its index equals the new count: the first throw
    // leaves 4 and empties Ballpng[4], the last leaves 0 and empties Ballpng[0].
    EXPECT_FALSE(c.Ballpng[4]->GetChild(0)->activeSelf());
    EXPECT_TRUE(c.Ballpng[3]->GetChild(0)->activeSelf());
    // Without its label the counter still counts and empties icons.
    c.ChanceText.Reset();
    for (int i = 0; i < 4; ++i) c.ChanceDecrease();
    EXPECT_EQ(c.Chance, 0);
    EXPECT_FALSE(c.Ballpng[0]->GetChild(0)->activeSelf());
}

TEST(ChanceCounter, ARevivePastTheIconsDoesNotReachBeyondThem) {
    RoundFixture round(1, 1, 1);
    round.Played();
    // There is one icon but three chances, so the counts 2 and 1 both lie past index 0: the count
    // must still fall while no icon is looked up.
    round.counter->Chance = 3;  // a revive after the only ball
    round.counter->ChanceDecrease();
    round.counter->ChanceDecrease();
    EXPECT_EQ(round.counter->Chance, 1);
}

TEST(ChanceCounter, OpeningCutSceneRunsTenSecondsOfRealTimeWithTheChosenCharacter) {
    RoundFixture round(5, 3, 1);
    Prefs::SetInt("PlayerNo", 2);
    Prefs::SetInt("PlayerNo2", 1);  // owned
    // The constructor has already started a round, so the chosen player counts only once the round
    // is loaded again.
    round.Reload(5, 3, 1);
    round.Played();
    EXPECT_TRUE(round.start->activeSelf());
    EXPECT_TRUE(round.manager->StartAnimPlayers[2]->activeSelf());
    EXPECT_FALSE(round.manager->StartAnimPlayers[0]->activeSelf());
    EXPECT_FALSE(round.shooter->activeSelf());
    EXPECT_FALSE(round.canvas->activeSelf());
    EXPECT_EQ(round.shooter->transform().position(), glm::vec3(1.f, 0.f, -6.f))
        << "placed at the shoot point";
    // Paused halfway: the cut-scene does not last longer.
    round.world.Step(5.0);
    Time::SetTimeScale(0.f);
    round.world.Step(5.0);
    EXPECT_FALSE(round.start->activeSelf());
    EXPECT_TRUE(round.shooter->activeSelf());
    EXPECT_TRUE(round.canvas->activeSelf());
}

TEST(CutScene, HidesTheShooterAndHudForElevenSecondsOfRealTime) {
    TestWorld world;
    SceneObject *shooter = nullptr, *canvas = nullptr;
    world.Load([&](Scene& s) {
        shooter = &s.CreateObject("Shooter");
        canvas = &s.CreateObject("Canvas");
        auto& cut = s.CreateObject("Cut").AddComponent<CutScene>();
        cut.shooterPrefab = shooter;
        cut.Canvas = canvas;
    });
    EXPECT_FALSE(shooter->activeSelf());
    EXPECT_FALSE(canvas->activeSelf());
    world.Frame();
    EXPECT_TRUE(world.log().Contains("Togggle"));
    Time::SetTimeScale(0.f);
    // With game time stopped, 10.9 s and then 0.2 s more bracket the eleven seconds; a wait on
    // scaled time would never end here.
    world.Step(10.9);
    EXPECT_FALSE(shooter->activeSelf());
    world.Step(0.2);
    EXPECT_TRUE(shooter->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
}

}  // namespace
