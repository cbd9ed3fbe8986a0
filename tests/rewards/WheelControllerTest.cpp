/*
 * Checks how the prize wheel turns, stops and reports: the angle to a sector, the wind-back and
 * overshoot around the main turn, the order of its events, the limits put on its settings, and the
 * pointer, lamps and win effect that go with a spin. Most tests fix the outcome through simulate
 * and simPos, then step time until the reel rests. With eight sectors each one spans 45 degrees,
 * and the expected angles build on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/prefs/Prefs.h"
#include "rewards/WheelFixture.h"

namespace {

float Wrap(float degrees) {
    // Brings an angle into -180 to 180, so that equal positions compare equal: 495 becomes 135,
    // and 355 becomes -5.
    return std::remainder(degrees, 360.f);
}

TEST(WheelController, TurnToAFartherSectorWindsBackTurnsOnceMoreAndLandsOnIt) {
    TestWorld world;
    Wheel w = BuildWheel(world);
    SpinTo(world, w, 2);
    ASSERT_EQ(w.wheel->currentSector(), 2);
    const float before = w.ReelAngle();

    w.wheel->simPos = 5;
    w.wheel->StartSpin();
    // Starts at 0 and keeps the lowest turn seen, so it stays 0 if the reel never moves backwards.
    float least = 0.f;  // the wind-back turns the reel the other way first
    for (int i = 0; i < 14; ++i) {
        world.Frame();
        least = std::min(least, Wrap(w.ReelAngle() - before));
    }
    // The reel is sampled once per frame and can miss the exact turning point, hence the wide
    // tolerance.
    EXPECT_NEAR(least, -5.f, 0.5f);
    // Three sectors of 45 plus a full turn make 495. One 5 undoes the wind-back and the other runs
    // past the target, 505 in all; the last phase returns 5, leaving a net 495.
    EXPECT_DOUBLE_EQ(w.wheel->mainTurnEnd(), -(3 * 45 + 360 + 5 + 5));
    world.Step(3.0);
    EXPECT_EQ(w.wheel->currentSector(), 5);
    EXPECT_NEAR(Wrap(w.ReelAngle() - before), Wrap(495.f), 0.01f);
    EXPECT_NEAR(Wrap(w.ReelAngle()), Wrap(5 * 45.f), 0.01f);
}

TEST(WheelController, AngleToASectorInBothDirections) {
    struct Case {
        SpinDir dir;
        int current, next;
        float angle;
    };
    // Counter from 5 to 2 wraps round: (2 - 5 + 8) * 45 = 225. Clockwise the sector index falls as
    // the angle grows: 495 is 11 sectors, and 5 - 11 = -6 is sector 2 again. The -135 from 2 to 5
    // works the same way, as 2 + 3 = 5.
    const Case cases[] = {
        {SpinDir::Counter, 2, 5, 135.f},    {SpinDir::Counter, 5, 2, 225.f},
        {SpinDir::Counter, 3, 3, 360.f},  // the same sector is a full turn
        {SpinDir::ClockWise, 2, 5, -135.f}, {SpinDir::ClockWise, 5, 2, 495.f},
        {SpinDir::ClockWise, 0, 0, 360.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.next));
        TestWorld world;
        Wheel w = BuildWheel(world, {100, 200, 300, 400, 500, 600, 700, 1000},
                             [&](WheelController& wc) { wc.spinDir = c.dir; });
        // A new wheel already rests on sector 0, so it needs no spin to get there.
        if (c.current != 0) SpinTo(world, w, c.current);
        EXPECT_FLOAT_EQ(w.wheel->GetAngleToNextSector(c.next), c.angle);
        // Whichever way the reel turns, the spin ends with the sector under the pointer.
        SpinTo(world, w, c.next);
        EXPECT_EQ(w.wheel->currentSector(), c.next);
        EXPECT_NEAR(Wrap(w.ReelAngle() - c.next * 45.f), 0.f, 0.01f);
    }
}

TEST(WheelController, ASpinRaisesItsEventsOnceInOrderAndASecondPressIsIgnored) {
    TestWorld world;
    Wheel w = BuildWheel(world, {100, 200, 300, 400, 500, 600, 700, 1000},
                         [](WheelController& wc) { wc.debug = true; });
    std::vector<std::string> journal;
    w.wheel->resultEvent.AddListener([&] { journal.push_back("result"); });
    w.wheel->SpinResultEvent.AddListener([&](int coins, bool big) {
        journal.push_back("coins " + std::to_string(coins) + (big ? " big" : ""));
    });
    w.wheel->simulate = true;
    w.wheel->simPos = 7;
    w.wheel->StartSpin([&] { journal.push_back("callback"); });
    world.Frame();
    EXPECT_TRUE(w.wheel->isSpinning());
    EXPECT_FALSE(w.spinButton->interactable);
    // Pressed in mid-spin: this callback is dropped, not queued, so its entry must be missing from
    // the journal.
    w.wheel->StartSpin([&] { journal.push_back("second callback"); });
    world.Step(3.0);
    // Listeners of both events run before the caller's callback. The win is big because the
    // fixture marks the last sector so.
    EXPECT_EQ(journal, (std::vector<std::string>{"result", "coins 1000 big", "callback"}));
    EXPECT_TRUE(w.spinButton->interactable);
    ASSERT_NE(w.wheel->WinSector(), nullptr);
    EXPECT_EQ(w.wheel->WinSector()->Coins(), 1000);
    EXPECT_NE(w.wheel->winEffect(), nullptr);
    EXPECT_TRUE(world.log().Contains("sectorsCount: 8"));
    EXPECT_TRUE(world.log().Contains("next: 7 ;angle: 315"));
    EXPECT_TRUE(world.log().Contains("Coins: 1000 ;IsBigWin: True"));
}

TEST(WheelController, TheClampsApplyAtTheNextSpin) {
    TestWorld world;
    Wheel w = BuildWheel(world, {100, 200, 300, 400, 500, 600, 700, 1000}, [](WheelController& wc) {
        // Each value lies outside its allowed range, some above and some below, so both ends are
        // tried. They are still unclamped when the scene is built.
        wc.spinSpeedMultiplier = 0;
        wc.inRotAngle = 40.f;
        wc.outRotTime = 3.f;
        wc.mainRotTime = 0.f;
        wc.spinStartDelay = -2.f;
        wc.simulate = true;
        wc.simPos = 20;
    });
    w.wheel->StartSpin();
    // Checked before a frame runs: StartSpin itself writes the limited values back to the fields.
    EXPECT_EQ(w.wheel->spinSpeedMultiplier, 1);
    EXPECT_FLOAT_EQ(w.wheel->inRotAngle, 10.f);
    EXPECT_FLOAT_EQ(w.wheel->outRotTime, 1.f);
    EXPECT_FLOAT_EQ(w.wheel->mainRotTime, 0.1f);
    EXPECT_FLOAT_EQ(w.wheel->spinStartDelay, 0.f);
    EXPECT_EQ(w.wheel->simPos, 7);
    world.Step(3.0);
    EXPECT_EQ(w.wheel->currentSector(), 7);
    // simPos is set out of range once more, which shows the limit holds for later spins too.
    SpinTo(world, w, 20);
    EXPECT_EQ(w.wheel->currentSector(), 7);
}

TEST(WheelController, TheDrawComesFromTheRunsSeed) {
    std::vector<int> draws[2];
    for (auto& run : draws) {
        TestWorld world;
        // Seeded before the build, because BuildWheel already runs a frame and draws taken there
        // would otherwise differ between the runs.
        RandomSource::Of(world.engine()).Seed(42);
        Wheel w = BuildWheel(world);
        for (int i = 0; i < 20; ++i) {
            // No spin is started: the drawn sector changes as frames pass, and the samples follow
            // that sequence.
            run.push_back(w.wheel->drawnSector());
            world.Frame();
        }
    }
    EXPECT_EQ(draws[0], draws[1]);
    // Two equal runs would also come from a draw that never changes, so some variety is required
    // as well.
    EXPECT_GT(std::set<int>(draws[0].begin(), draws[0].end()).size(), 3u);
    for (int d : draws[0]) EXPECT_TRUE(d >= 0 && d < 8);
}

TEST(WheelController, LabelsShowTheCoinsWithThousandsSeparators) {
    TestWorld world;
    Wheel w = BuildWheel(world, {50, 1000, 25000, 1234567});
    const auto& sectors = w.wheel->sectorList();
    ASSERT_EQ(sectors.size(), 4u);
    EXPECT_EQ(sectors[0]->Text->text, "50");
    EXPECT_EQ(sectors[1]->Text->text, "1,000");
    EXPECT_EQ(sectors[2]->Text->text, "25,000");
    EXPECT_EQ(sectors[3]->Text->text, "1,234,567");
    // Starts as true so that GetWin has to write false. The wheel has not turned, so it reads
    // sector 0, which pays 50 and is not the big one.
    bool big = true;
    EXPECT_EQ(w.wheel->GetWin(big), 50);
    EXPECT_FALSE(big);
}

TEST(WheelController, PointerFlapsOnlyDuringTheMainTurnAndLampsFollowTheSpin) {
    TestWorld world;
    Wheel w = BuildWheel(world);
    EXPECT_EQ(w.lamps->flash(), LampsFlash::Random);
    EXPECT_FALSE(w.wheel->pointerAnimator->enabled());
    w.wheel->simulate = true;
    w.wheel->simPos = 4;
    w.wheel->StartSpin();
    EXPECT_EQ(w.lamps->flash(), LampsFlash::Sequence);
    world.Step(0.6);  // in the main turn
    EXPECT_TRUE(w.wheel->pointerAnimator->enabled());
    EXPECT_GT(w.wheel->pointerAnimator->speed, 0.f);
    // The pointer's speed is taken from how far the reel turned in the frame, so it slows down
    // with the wheel.
    EXPECT_FLOAT_EQ(w.wheel->pointerAnimator->speed, w.wheel->frameTurn());
    world.Step(3.0);
    EXPECT_FALSE(w.wheel->pointerAnimator->enabled());
    EXPECT_FLOAT_EQ(w.wheel->pointerAnimator->speed, 0.f);
    EXPECT_EQ(w.lamps->flash(), LampsFlash::All);
}

TEST(WheelController, CancelSectorWinRemovesTheWinEffect) {
    TestWorld world;
    Wheel w = BuildWheel(world);
    SpinTo(world, w, 3);
    // The Ref follows the object and turns empty once it is destroyed, which the frame after the
    // cancel completes.
    Ref<SceneObject> effect = w.wheel->winEffect();
    ASSERT_TRUE(effect);
    w.wheel->CancelSectorWin();
    world.Frame();
    EXPECT_FALSE(effect);
    EXPECT_EQ(w.wheel->winEffect(), nullptr);
}

}  // namespace
