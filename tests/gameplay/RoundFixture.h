/*
 * Builds a small playable round in code so that gameplay tests need no scene data. The constructor
 * sets up the services, loads the scene through Build and runs the first frames; Reload repeats
 * the load and the frames after a test has changed the saved state. Build refreshes the pointers
 * to the objects it makes, but counter and shooter belong to whichever level is being played, so a
 * test calls Played() after the constructor, and again after a Reload, before using them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/FbAnalytics.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "gameplay/GoalArea.h"
#include "gameplay/LevelManager.h"
#include "platform/analyticssdk/RecordingAnalytics.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

// A bare round: one level object with its chance counter, the three cut-scenes with three
// characters each, a shooter rig, a HUD canvas, the four panels, a goal area and the HUD
// controller, plus an analytics log whose SDK is ready and records the events. No physics and
// no launcher: the tests report throws and goals to the HUD themselves.
struct RoundFixture {
    TestWorld world;
    // None of these pointers own anything: the engine holds the analytics service and the scene
    // holds the rest. A new load replaces the scene objects, so copies a test took earlier must
    // not be used after Reload.
    RecordingAnalytics* analytics = nullptr;
    GameUI* ui = nullptr;
    ChanceCounter* counter = nullptr;
    LevelManager* manager = nullptr;
    GoalArea* goal = nullptr;
    SceneObject *shooter = nullptr, *canvas = nullptr, *start = nullptr, *complete = nullptr, *fail = nullptr;

    explicit RoundFixture(int balls = 5, int target = 3, int levels = 6) {
        // The services go in before the load, so that components can find them as soon as they are
        // created.
        world.engine().AddService(std::make_unique<SilentAudioBackend>());
        analytics = &world.engine().AddService(std::make_unique<RecordingAnalytics>(world.engine()));
        // Scene 0 stands in for the menu and stays empty. It only has to exist, so that leaving a
        // round has somewhere to go.
        world.engine().scenes().Register(0, "Menu", [](Scene&) {});
        // The three numbers are captured by value because the scene function can be needed again
        // when a button loads scene 1, long after the constructor's parameters are gone.
        world.Load([&, balls, target, levels](Scene& s) { Build(s, balls, target, levels); }, 1);
        analytics->Complete(DependencyStatus::Available);
        Begin();
    }

    void Build(Scene& s, int balls, int target, int levels) {
        s.CreateObject("Analytics").AddComponent<FbAnalytics>();
        SceneObject& hudCanvas = s.CreateObject("Canvas");
        canvas = &hudCanvas;
        SceneObject& cuts = s.CreateObject("CutScenes");
        start = &cuts.CreateChild("Start");
        complete = &cuts.CreateChild("Complete");
        fail = &cuts.CreateChild("Fail");
        SceneObject& m = s.CreateObject("LevelManager");
        manager = &m.AddComponent<LevelManager>();
        // Each cut-scene is paired with the address of its list in the manager, so one loop can
        // fill all three lists.
        for (auto [cut, list] : {std::pair{start, &manager->StartAnimPlayers},
                                 std::pair{complete, &manager->CompleteAnimPlayers},
                                 std::pair{fail, &manager->FailAnimPlayers}}) {
            for (int c = 0; c < 3; ++c) {
                SceneObject& character = cut->CreateChild("Character" + std::to_string(c));
                // The characters start inactive, so one that is found active later was picked by
                // the code under test. Their position in the list is the number stored as
                // PlayerNo.
                character.SetActive(false);
                list->emplace_back(character);
            }
            cut->SetActive(false);
        }
        // The levels share the canvas and the three cut-scenes, but each has its own labels,
        // icons, shooter rig and shoot point.
        for (int i = 0; i < levels; ++i) {
            SceneObject& level = m.CreateChild("Level" + std::to_string(i));
            auto& c = level.AddComponent<ChanceCounter>();
            // The total and the balls left start out equal, which gives a label such as 5 with /5
            // beside it.
            c.fixedNum = c.Chance = balls;
            c.toPot = target;
            c.ChanceText = &hudCanvas.CreateChild("Chance" + std::to_string(i)).AddComponent<Text>();
            c.fixedText = &hudCanvas.CreateChild("Fixed" + std::to_string(i)).AddComponent<Text>();
            for (int b = 0; b < balls; ++b) {
                SceneObject& icon = hudCanvas.CreateChild("Ball" + std::to_string(b));
                icon.AddComponent<Image>();
                // The mark has to be the first child, since the tests read the filled or empty
                // state of an icon through GetChild(0).
                icon.CreateChild("Mark");
                icon.SetActive(false);
                c.Ballpng.emplace_back(icon);
            }
            SceneObject& rig = level.CreateChild("Shooter");
            c.shooterPrefab = rig;
            c.shootPoint = level.CreateChild("ShootPoint");
            c.shootPoint->transform().localPosition = {1.f, 0.f, -6.f};
            c.Canvas = hudCanvas;
            c.StartCutscne = start;
            c.CompleteCutscne = complete;
            c.FailCutscne = fail;
            // Levels wait inactive until the HUD switches on the stored one. They are added in
            // order, so the index in the list is the level number.
            level.SetActive(false);
            manager->Levels.emplace_back(level);
        }
        // The goal has no collider here, so nothing scores by itself; a test that wants real goals
        // adds the trigger and the physics.
        SceneObject& goalObject = s.CreateObject("Goal");
        goal = &goalObject.AddComponent<GoalArea>();
        SceneObject& u = s.CreateObject("GameUI");
        ui = &u.AddComponent<GameUI>();
        ui->goalArea = goal;
        ui->textScore = &u.CreateChild("Score").AddComponent<Text>();
        ui->toscore = &u.CreateChild("Target").AddComponent<Text>();
        // The pairs hold the addresses of the HUD's panel fields, so the loop can create a hidden
        // panel and store it in the right field.
        for (auto [name, panel] :
             {std::pair{"Fail", &ui->levelFailPanel}, std::pair{"Complete", &ui->levelComplPanel},
              std::pair{"Pause", &ui->pausePanel}, std::pair{"Revive", &ui->revivePanel}}) {
            SceneObject& p = u.CreateChild(std::string(name) + "Panel");
            p.SetActive(false);
            *panel = p;
        }
    }

    // The first frames: the HUD starts and plays its level, whose counter then starts.
    void Begin() { world.Frames(2); }

    // Reloads the round, e.g. after the test changed the saved state.
    void Reload(int balls = 5, int target = 3, int levels = 6) {
        world.Load([&, balls, target, levels](Scene& s) { Build(s, balls, target, levels); }, 1);
        Begin();
    }

    // Counter and shooter of the level being played (after the first frame).
    void Played() {
        counter = ChanceCounter::instance.Get();
        // Without a running counter both pointers end up null, so a test that uses them needs a
        // level that has started.
        shooter = counter ? counter->shooterPrefab.Get() : nullptr;
    }
    [[nodiscard]] bool Logged(const std::string& event) const {
        // The whole name has to match, level number included, so Outdoor_Level_Fail3 is not found
        // by asking for Outdoor_Level_Fail.
        for (const auto& e : analytics->events())
            if (e == event) return true;
        return false;
    }
};
