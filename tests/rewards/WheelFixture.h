/*
 * Builds a small prize-wheel scene for the tests and hands back references to its parts. A test
 * that needs a set time calls UseFakeClock first, then BuildWheel, which wires the objects and
 * runs one frame, and then SpinTo to land on a chosen sector. The controller and the timer share
 * the same labels and buttons, so a test sees the combined effect of both on them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameConfiguration.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RandomSource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/time/DateTime.h"
#include "platform/time/FakeClock.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/wheelkit/HintArrow.h"
#include "platform/wheelkit/LampsController.h"
#include "platform/wheelkit/SceneButton.h"
#include "rewards/Sector.h"
#include "rewards/Timer.h"
#include "rewards/WheelController.h"
#include "support/TestWorld.h"

// A wheel of `coins.size()` sectors with the game's objects, as small as the tests need: the
// controller, its reel of labelled sectors, the pointer animator, lamps, hint arrow, buttons,
// labels and the cool-down timer. The clock is a fake one the test moves.
struct Wheel {
    Ref<WheelController> wheel;
    Ref<Timer> timer;
    Ref<SceneObject> reel, rewardText, timeText, collect, spin;
    Ref<SceneButton> spinButton;
    Ref<LampsController> lamps;
    Ref<HintArrow> arrow;
    Ref<Text> cash;
    std::vector<std::string> journal;  // the wheel's events, in order

    // In degrees about z; callers wrap it before comparing, since one position can be given by
    // several angles.
    [[nodiscard]] float ReelAngle() const { return reel->transform().localEulerAngles().z; }
    [[nodiscard]] std::string Message() const { return rewardText->GetComponent<TextMesh>()->text; }
    [[nodiscard]] std::string Countdown() const { return timeText->GetComponent<TextMesh>()->text; }
    [[nodiscard]] bool SpinTouchable() const {
        // Both are needed: the cool-down may hide the button's object, and a visible button may
        // still refuse touches.
        return spin->activeInHierarchy() && spinButton->AcceptsTouches();
    }
};

inline FakeClock& UseFakeClock(TestWorld& world, DateTime start) {
    auto clock = std::make_unique<FakeClock>(start);
    // Taken before the move hands ownership to the engine. It stays usable only while the engine
    // holds this clock, so it must not outlive the world or a change of clock.
    FakeClock& ref = *clock;
    world.engine().SetClock(std::move(clock), true);
    return ref;
}

// Builds the wheel scene; the sectors pay `coins` (the last one marked a big win).
inline Wheel BuildWheel(TestWorld& world, std::vector<int> coins = {100, 200, 300, 400, 500, 600, 700, 1000},
                        const std::function<void(WheelController&)>& tune = {}) {
    Wheel w;
    world.Load([&](Scene& s) {
        s.CreateObject("GameConfiguration").AddComponent<GameConfiguration>();
        SceneObject& root = s.CreateObject("Wheel");
        root.AddComponent<AudioSource>();
        auto& wheel = root.AddComponent<WheelController>();
        SceneObject& reel = root.CreateChild("Reel");
        // Sectors are made in list order, so an index into `coins` is also the sector number that
        // simPos and SpinTo use.
        for (size_t i = 0; i < coins.size(); ++i) {
            SceneObject& o = reel.CreateChild("Sector" + std::to_string(i));
            o.AddComponent<TextMesh>();
            // The second argument marks the big win, true for the last index alone: of eight
            // sectors, number 7.
            o.AddComponent<Sector>().Setup(coins[i], i + 1 == coins.size(), true);
        }
        SceneObject& pointer = root.CreateChild("Pointer");
        wheel.pointerAnimator = &pointer.AddComponent<Animator>();
        w.lamps = &root.AddComponent<LampsController>();
        wheel.lampsController = w.lamps;
        w.arrow = &root.AddComponent<HintArrow>();
        w.arrow->arrow = &root.CreateChild("Arrow");
        wheel.arrowBeviour = w.arrow;
        SceneObject& spin = root.CreateChild("SpinButton");
        spin.AddComponent<BoxCollider2D>().size = {0.f, 0.f};
        w.spinButton = &spin.AddComponent<SceneButton>();
        wheel.spinButton = w.spinButton;
        wheel.SpinButton = &spin;
        wheel.CollectButton = &root.CreateChild("CollectButton");
        wheel.rewardText = &root.CreateChild("RewardText");
        wheel.rewardText->AddComponent<TextMesh>();
        wheel.timeText = &root.CreateChild("TimeText");
        wheel.timeText->AddComponent<TextMesh>();
        w.cash = &root.CreateChild("Cash").AddComponent<Text>();
        wheel.Cash = w.cash;
        wheel.Reel = &reel;
        wheel.winSectorParent = &root;
        // Makes the win effect on demand under the parent it is given; a plain object is enough
        // for tests that check whether it exists.
        wheel.winSectorTemplate = [](Scene& scene, SceneObject* parent) -> SceneObject& {
            return scene.CreateObject("WinGlow", parent);
        };
        auto& timer = s.CreateObject("Timer").AddComponent<Timer>();
        // The very objects the controller uses, so showing or hiding by either one acts on the
        // same label and buttons.
        timer.timeText = wheel.timeText;
        timer.CollectButton = wheel.CollectButton;
        timer.SpinButton = &spin;
        w.timer = &timer;
        // Runs after the default wiring and before the first frame, so a test's settings override
        // the defaults and are there when the components start. An empty function is skipped.
        if (tune) tune(wheel);

        w.wheel = &wheel;
        w.reel = &reel;
        w.rewardText = wheel.rewardText;
        w.timeText = wheel.timeText;
        w.collect = wheel.CollectButton;
        w.spin = &spin;
    });
    Wheel* self = &w;
    (void)self;
    // Lets the components start, so the returned wheel is ready to spin.
    world.Frame();
    return w;
}

// Lands the next spin on `sector` and runs it to its end.
inline void SpinTo(TestWorld& world, Wheel& w, int sector) {
    // Both settings stay in force afterwards, so a later plain StartSpin lands on the same sector
    // again.
    w.wheel->simulate = true;
    w.wheel->simPos = sector;
    w.wheel->StartSpin();
    // Long enough for a whole spin at the fixture's timings. It moves the game's time on as well,
    // which is why a collection happens a few seconds after the starting time.
    world.Step(3.0);
}
