#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/SoundsManager.h"
#include "gameplay/BallLauncher.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/CutSceneSkip.h"
#include "gameplay/GameUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "scenes/GamePlayHud.h"
#include "support/GamePlayWorld.h"

namespace {

constexpr double kFrame = TestWorld::kStep;
constexpr float kEarly = 2.5f;

enum class Press {
    None,
    Court,        // a finger on the open court
    ThrowKey,     // Space or a controller's A: a press without a position
    PauseButton,  // the pause button, then a finger on the pause panel (below its card) and a key
};

SceneObject& Object(GamePlayWorld& g, const std::string& path) {
    SceneObject* o = g.engine().scenes().Find(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
}

double Now(GamePlayWorld& g) {
    return g.engine().time().realtimeSinceStartup;
}

// Runs frames until `done` holds; the real time it took.
double SecondsUntil(GamePlayWorld& g, const std::function<bool()>& done, double maxSeconds = 15.0) {
    const double from = Now(g);
    while (!done()) {
        if (Now(g) - from > maxSeconds) throw std::runtime_error("waited too long");
        g.world().Frame();
    }
    return Now(g) - from;
}

// Runs frames until `at` seconds of real time have passed since `from`.
void StepTo(GamePlayWorld& g, double from, double at) {
    while (Now(g) - from + 1e-9 < at) g.world().Frame();
}

// The press is taken in the first of the frames it spans.
void Do(GamePlayWorld& g, Press press) {
    const glm::vec2 court{270.f, 480.f};
    switch (press) {
        case Press::None:
            break;
        case Press::Court:
            g.engine().input().QueuePointerDown(court);
            g.engine().input().QueuePointerUp(court);
            break;
        case Press::ThrowKey:
            g.engine().input().QueuePointerlessPress();
            break;
        case Press::PauseButton: {
            g.Click(GamePlayHud::kPauseButton);
            const glm::vec2 belowTheCard{270.f, 900.f};
            g.engine().input().QueuePointerDown(belowTheCard);
            g.engine().input().QueuePointerUp(belowTheCard);
            g.engine().input().QueuePointerlessPress();
            break;
        }
    }
}

bool Shown(GamePlayWorld& g, const std::string& path) {
    return Object(g, path).activeInHierarchy();
}

// The opening ends at a tap that comes after its first second, on the first try and on Retry,
// and the tap does not throw: the ball waits for the next one. Left alone, or tapped too early,
// or only through the pause button and panel, it lasts its ten seconds.
TEST(CutSceneSkip, ATapAfterTheOpeningsFirstSecondEndsItWithoutThrowing) {
    const struct {
        const char* name;
        Press press;
        double at;
        bool retry;
        bool skips;
    } cases[] = {
        {"left alone", Press::None, 0.0, false, false},
        {"a tap in its first second", Press::Court, 0.5, false, false},
        {"a tap after it", Press::Court, 1.5, false, true},
        {"a throw key after it", Press::ThrowKey, 1.0, false, true},
        {"a tap after it, on Retry", Press::Court, 1.5, true, true},
        {"the pause button and the pause panel", Press::PauseButton, 2.0, false, false},
    };
    const std::string opening = "CutScenes/StartCutscene";
    const std::string hint = opening + "/OpeningTitles/SkipHint";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GamePlayWorld g;
        g.Start(0);
        if (c.retry) {
            g.world().Step(2.0);
            GameUI::instance->Reset();
            g.world().Frame();
        }
        SecondsUntil(g, [&] { return Shown(g, opening); });
        const double from = Now(g);
        const int balls = ChanceCounter::instance->Chance;
        StepTo(g, from, 0.9);
        EXPECT_FALSE(Shown(g, hint)) << "no hint in the first second";
        StepTo(g, from, c.at);
        if (c.press != Press::None) {
            EXPECT_EQ(Shown(g, hint), c.at >= CutSceneSkip::kOpeningLockSeconds) << "the hint";
            Do(g, c.press);
        }
        const double endsAt = Now(g) - from + SecondsUntil(g, [&] { return !Shown(g, opening); });
        // A skip happens in the frame of the press, the one after it was queued.
        EXPECT_NEAR(endsAt, c.skips ? c.at + kFrame : ChanceCounter::kOpeningCutSceneSeconds, kFrame / 2);
        EXPECT_TRUE(Shown(g, "GamePlayCanvas"));
        if (c.press == Press::PauseButton) g.Click(GamePlayHud::kResumeButton);
        g.WaitForBall();
        g.world().Step(0.5);
        EXPECT_EQ(ChanceCounter::instance->Chance, balls) << "the tap threw no ball";
        EXPECT_EQ(SoundsManager::instance->ballthr->playCount(), 0);
        EXPECT_TRUE(BallLauncher::Instance->spawnBall) << "a ball waits";
        g.ThrowAt(kEarly);
        EXPECT_EQ(ChanceCounter::instance->Chance, balls - 1) << "the next tap throws";
    }
}

// Throws every ball of the level short; the real time of the last ball's press, when the
// grace period begins.
double MissEveryBall(GamePlayWorld& g) {
    while (true) {
        g.WaitForBall();
        const bool last = ChanceCounter::instance->Chance == 1;
        g.ThrowAt(kEarly);  // pressed in the first of its two frames
        if (last) return Now(g) - kFrame;
    }
}

// The grace period after the last ball is never cut short: taps on the court during it change
// nothing, and the revive offer comes 3.5 s after the last throw either way.
TEST(CutSceneSkip, TheGracePeriodForTheLastBallIsNotSkipped) {
    for (const bool tapping : {false, true}) {
        SCOPED_TRACE(tapping ? "tapping" : "left alone");
        GamePlayWorld g;
        g.Start(0);
        const double from = MissEveryBall(g);
        const SceneObject& offer = *GameUI::instance->revivePanel;
        while (!offer.activeSelf()) {
            if (tapping && g.engine().time().frameCount % 15 == 0) Do(g, Press::Court);
            g.world().Frame();
            ASSERT_LT(Now(g) - from, 5.0);
        }
        const double offeredAt = Now(g) - from;
        EXPECT_NEAR(offeredAt, GameUI::kGraceSeconds, kFrame / 2);
        EXPECT_FALSE(Shown(g, "CutScenes/FailCutscene"));
    }
}

// The loss, after the revive offer is declined: the fail character for 1.2 s, then the loss
// cut-scene for 5 s before the panel. A tap in the cut-scene brings the panel at once, with its
// cue and the game stopped; a tap before the cut-scene does nothing.
TEST(CutSceneSkip, ATapInTheLossCutSceneBringsThePanelAtOnce) {
    const struct {
        const char* name;
        Press press;
        double at;
        bool skips;
    } cases[] = {
        {"left alone", Press::None, 0.0, false},
        {"a tap before the cut-scene", Press::Court, 0.6, false},
        {"a tap in it", Press::Court, 2.0, true},
        {"a throw key in it", Press::ThrowKey, 1.3, true},
    };
    constexpr double kPanelAt = GameUI::kFailCharacterSeconds + GameUI::kLossCutSceneSeconds;
    const std::string loss = "CutScenes/FailCutscene";
    const std::string hint = loss + "/LossTitles/Titles/SkipHint";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GamePlayWorld g;
        g.Start(0);
        MissEveryBall(g);
        g.world().Step(GameUI::kGraceSeconds + 0.1);
        const int cues = SoundsManager::instance->LevelFailed->playCount();
        g.Click(GamePlayHud::kReviveDeclineButton);
        const double from = Now(g);  // the loss began in the frame of the click
        double cutAt = -1.0;
        const auto watch = [&] {
            if (cutAt < 0.0 && Shown(g, loss)) cutAt = Now(g) - from;
        };
        while (Now(g) - from + 1e-9 < c.at) {
            g.world().Frame();
            watch();
        }
        if (c.press != Press::None) {
            EXPECT_EQ(Shown(g, hint), cutAt >= 0.0) << "the hint is up with the cut-scene";
            Do(g, c.press);
        }
        const SceneObject& panel = *GameUI::instance->levelFailPanel;
        const double panelAt = Now(g) - from + SecondsUntil(g, [&] {
                                   watch();
                                   return panel.activeSelf();
                               });
        EXPECT_NEAR(cutAt, GameUI::kFailCharacterSeconds, kFrame / 2);
        EXPECT_NEAR(panelAt, c.skips ? c.at + kFrame : kPanelAt, kFrame / 2);
        EXPECT_EQ(SoundsManager::instance->LevelFailed->playCount(), cues + 1);
        EXPECT_EQ(Time::timeScale(), 0.f);
        EXPECT_TRUE(Shown(g, loss)) << "the cut-scene stays behind the panel";
        g.world().Frame();
        EXPECT_FALSE(Object(g, hint).activeSelf()) << "nothing left to skip";
    }
}

}  // namespace
