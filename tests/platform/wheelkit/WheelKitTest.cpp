/*
 * Tests for the lamps, hint arrow, wheel pointer and scene button of a wheel screen, run in a
 * headless world without drawing. Each test builds a small scene inside the Load callback and
 * keeps raw pointers to the components, which it uses only while that local world is alive. It
 * then calls the component directly, advances the world by frames or seconds where time matters,
 * and checks the visible state against the component's own answer. Pattern serves the lamp test
 * that assigns materials; the random one reads the lit flags itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/wheelkit/HintArrow.h"
#include "platform/wheelkit/LampsController.h"
#include "platform/wheelkit/SceneButton.h"
#include "platform/wheelkit/WheelPointer.h"
#include "support/TestWorld.h"

namespace {

// "x" for a lit lamp, "." for a dark one.
std::string Pattern(const LampsController& lamps) {
    std::string out;
    for (size_t i = 0; i < lamps.lamps.size(); ++i) {
        // Lit is judged by material identity, so litMaterial and unlitMaterial must be different
        // objects for the result to mean anything. The check below then ties what is drawn to what
        // IsLit reports.
        const bool lit = lamps.lamps[i]->material == lamps.litMaterial;
        EXPECT_EQ(lit, lamps.IsLit(i));
        out += lit ? 'x' : '.';
    }
    return out;
}

TEST(LampsController, EachModeLightsItsPatternAndMovesOnByTheBeat) {
    struct Case {
        LampsFlash mode;
        std::string first, second;  // the first two beats
    };
    const Case cases[] = {
        {LampsFlash::All, "xxxxxx", "......"},
        {LampsFlash::Sequence, "x..x..", ".x..x."},
        {LampsFlash::NoneEnabled, "xxxxxx", "xxxxxx"},
        {LampsFlash::NoneDisabled, "......", "......"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new world for each mode, so no beat or lamp state carries over from the case before.
        TestWorld world;
        LampsController* lamps = nullptr;
        world.Load([&](Scene& s) {
            SceneObject& rim = s.CreateObject("Rim");
            lamps = &rim.AddComponent<LampsController>();
            lamps->litMaterial = Material::Create({1, 1, 0, 1});
            lamps->unlitMaterial = Material::Create({0.2f, 0.2f, 0.2f, 1});
            lamps->beat = 0.1f;
            lamps->chaseSpacing = 3;
            for (int i = 0; i < 6; ++i)
                lamps->lamps.push_back(&rim.CreateChild("Lamp").AddComponent<MeshRenderer>());
        });
        // The first pattern is expected at once, before any time has passed.
        lamps->SetFlash(c.mode);
        EXPECT_EQ(Pattern(*lamps), c.first);
        // Exactly one beat, matching the 0.1 set above; change both together.
        world.Step(0.1);
        EXPECT_EQ(Pattern(*lamps), c.second);
    }
}

TEST(LampsController, RandomModeDrawsAFreshPatternEachBeat) {
    TestWorld world;
    LampsController* lamps = nullptr;
    world.Load([&](Scene& s) {
        SceneObject& rim = s.CreateObject("Rim");
        lamps = &rim.AddComponent<LampsController>();
        for (int i = 0; i < 16; ++i)
            lamps->lamps.push_back(&rim.CreateChild("Lamp").AddComponent<MeshRenderer>());
    });
    lamps->SetFlash(LampsFlash::Random);
    std::set<std::string> seen;
    for (int beat = 0; beat < 8; ++beat) {
        std::string p;
        // No materials are assigned in this test, so the pattern comes from IsLit rather than from
        // Pattern.
        for (size_t i = 0; i < 16; ++i) p += lamps->IsLit(i) ? 'x' : '.';
        seen.insert(p);
        world.Step(lamps->beat);
    }
    // Eight patterns are sampled and five different ones are enough, so a few chance repeats do
    // not fail the test.
    EXPECT_GT(seen.size(), 4u);
}

TEST(HintArrow, BlinksItsCountAfterTheDelayAndStaysShownUnlessCancelled) {
    TestWorld world;
    HintArrow* hint = nullptr;
    SceneObject* arrow = nullptr;
    world.Load([&](Scene& s) {
        hint = &s.CreateObject("Hint").AddComponent<HintArrow>();
        arrow = &s.CreateObject("Arrow");
        hint->arrow = arrow;
    });
    hint->Blink(2, 1.f);
    int shows = 0;
    bool wasShown = false;
    bool shownDuringDelay = false;
    for (int f = 0; f < 150; ++f) {
        world.Frame();
        // Only the first 55 frames must stay dark, which leaves the exact frame where the delay
        // ends open.
        if (f < 55 && arrow->activeSelf()) shownDuringDelay = true;
        // Counts changes from hidden to shown, not shown frames, so a blink lasting many frames
        // counts once. This needs wasShown to be updated after the check.
        if (arrow->activeSelf() && !wasShown && hint->isBlinking()) ++shows;
        wasShown = arrow->activeSelf();
    }
    EXPECT_FALSE(shownDuringDelay);
    EXPECT_EQ(shows, 2);
    EXPECT_FALSE(hint->isBlinking());
    EXPECT_TRUE(arrow->activeSelf());
    // Blinking is already over here, yet cancelling must still hide the arrow that was left
    // showing.
    hint->CancelBlink();
    EXPECT_FALSE(arrow->activeSelf());
}

TEST(WheelPointer, TicksOncePerSectorEdgeWhicheverWayTheReelTurns) {
    for (float step : {3.f, -3.f}) {
        SCOPED_TRACE(step);
        TestWorld world;
        SceneObject* reel = nullptr;
        WheelPointer* pointer = nullptr;
        world.Load([&](Scene& s) {
            reel = &s.CreateObject("Reel");
            SceneObject& p = s.CreateObject("Pointer");
            pointer = &p.AddComponent<WheelPointer>();
            pointer->reel = reel;
            pointer->sectorAngleDeg = 45.f;
            auto& tick = p.AddComponent<AudioSource>();
            auto clip = std::make_shared<AudioClip>();
            clip->name = "tick";
            clip->samples.assign(64, 1000);
            tick.clip = clip;
            pointer->tick = &tick;
        });
        // One frame at the starting angle before the reel turns.
        world.Frame();
        for (int f = 0; f < 120; ++f) {  // 360 degrees, through the +-180 wrap of the angle
            reel->transform().Rotate({0.f, 0.f, step});
            world.Frame();
        }
        // 120 frames of 3 degrees make 360, and 360 / 45 gives 8 sector edges. Turning backwards
        // must give the same 8, not a negative or cancelled count.
        EXPECT_EQ(pointer->tickCount(), 8);
        EXPECT_EQ(pointer->tick->playCount(), 8);
    }
}

TEST(SceneButton, ClicksOnlyWhilePressableAndItsHitAreaIsOn) {
    TestWorld world;
    SceneButton* button = nullptr;
    BoxCollider2D* area = nullptr;
    world.Load([&](Scene& s) {
        SceneObject& o = s.CreateObject("Spin");
        area = &o.AddComponent<BoxCollider2D>();
        button = &o.AddComponent<SceneButton>();
    });
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->HandleClick();
    area->SetEnabled(false);
    button->HandleClick();  // shown and pressable, but ignoring touches
    world.Frame();
    EXPECT_EQ(button->CurrentTint(), button->colors.disabledColor) << "and it looks it";
    // The area is switched back on first, so the next click can be refused only because of
    // interactable.
    area->SetEnabled(true);
    button->interactable = false;
    button->HandleClick();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
