#include <gtest/gtest.h>

#include <string>

#include "core/SoundsManager.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "gameplay/GoalArea.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CourtLayout.h"
#include "scenes/GamePlayHud.h"
#include "scenes/GamePlayScene.h"
#include "support/GamePlayWorld.h"

namespace {

constexpr float kEarly = 2.5f, kPerfect = 6.5f, kLate = 11.5f;

SceneObject& Object(GamePlayWorld& g, const std::string& path) {
    SceneObject* o = g.engine().scenes().Find(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
}

std::string TextOf(GamePlayWorld& g, const std::string& path) {
    const Text* t = Object(g, path).GetComponent<Text>();
    return t ? t->text : "(no text)";
}

// Throws each ball of `values` as soon as it is ready.
void Throw(GamePlayWorld& g, std::initializer_list<float> values) {
    for (float v : values) {
        g.WaitForBall();
        g.ThrowAt(v);
    }
}

// Every level's opening names the level and its target, and its camera flight ends on the
// round's own camera, so the round begins where the cut-scene leaves off.
TEST(RoundScreens, TheOpeningNamesTheLevelAndItsTargetAndEndsOnTheRoundsCamera) {
    GamePlayWorld probe;
    const auto& levels = probe.content().levels().levels;
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GamePlayWorld g;
        const bool outdoor = level % 2 == 1;  // the court last chosen, each court in turn
        Prefs::SetInt("OutDoor", outdoor ? 1 : 0);
        g.Start(level);
        g.world().Step(1.0);
        EXPECT_EQ(TextOf(g, "CutScenes/StartCutscene/OpeningTitles/CourtTitle"),
                  outdoor ? "Outdoor court" : "Indoor arena");
        EXPECT_EQ(TextOf(g, "CutScenes/StartCutscene/OpeningTitles/LevelTitle"),
                  "LEVEL " + std::to_string(level + 1));
        EXPECT_EQ(
            TextOf(g, "CutScenes/StartCutscene/OpeningTitles/TargetTitle"),
            "Score " + std::to_string(levels[level].target) + " of " + std::to_string(levels[level].balls));
        const SceneObject& cutCamera = Object(g, "CutScenes/StartCutscene/CutSceneCamera");
        const glm::vec3 early = cutCamera.transform().position();
        g.world().Step(8.5);  // 9.5 s in: the flight is over, the cut-scene still on
        ASSERT_TRUE(Object(g, "CutScenes/StartCutscene").activeSelf());
        const glm::vec3 end = cutCamera.transform().position();
        EXPECT_GT(glm::length(end - early), 3.f) << "the camera moved";
        g.WaitForBall();
        const Camera* round = Camera::main();
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->gameObject().name, "ShooterCamera");
        EXPECT_LT(glm::length(round->transform().position() - end), 0.01f);
        EXPECT_GT(glm::dot(round->transform().forward(), cutCamera.transform().forward()), 0.9999f);
        EXPECT_NEAR(round->fieldOfView, cutCamera.GetComponent<Camera>()->fieldOfView, 0.01f);
    }
}

// The pause button stays on screen while the cut-scenes hide the HUD: pausing during the opening
// and during the win cut-scene brings the pause panel up, and the opening still ends on time.
TEST(RoundScreens, PauseIsReachableDuringTheCutScenes) {
    GamePlayWorld g;
    g.Start(0);
    g.world().Step(3.0);
    EXPECT_FALSE(Object(g, "GamePlayCanvas").activeSelf()) << "the opening hides the HUD";
    g.Click(GamePlayHud::kPauseButton);
    EXPECT_TRUE(GameUI::instance->pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.f);
    g.world().Step(7.2);
    EXPECT_FALSE(Object(g, "CutScenes/StartCutscene").activeSelf())
        << "the pause does not lengthen the opening";
    g.Click(GamePlayHud::kResumeButton);
    EXPECT_EQ(Time::timeScale(), 1.f);

    Throw(g, {kPerfect, kPerfect, kPerfect});
    g.world().Step(3.0);
    ASSERT_TRUE(Object(g, "CutScenes/CompleteCutscene").activeSelf());
    g.Click(GamePlayHud::kPauseButton);
    EXPECT_TRUE(GameUI::instance->pausePanel->activeSelf());
}

// A won round: every goal swishes and pops "+1"; the win cut-scene says LEVEL COMPLETE under
// confetti while the reward counts into the cash shown; the win panel gives the level, the goals,
// the cash won and the new balance.
TEST(RoundScreens, AWonRoundCelebratesAndItsPanelTellsTheStory) {
    GamePlayWorld g;
    Prefs::SetInt("qox_Cash", 250);
    g.Start(2);
    Throw(g, {kPerfect, kPerfect});
    g.WaitForBall();
    g.ThrowAt(kPerfect);
    bool popped = false;
    for (int f = 0; f < 240 && GoalArea::instance->score() < 3; ++f) g.world().Frame();
    ASSERT_EQ(GoalArea::instance->score(), 3);
    popped = Object(g, "GamePlayCanvas/GoalPop").activeSelf();
    EXPECT_TRUE(popped) << "the winning goal pops";
    EXPECT_EQ(SoundsManager::instance->swish->playCount(), 3) << "one swish per goal";

    g.world().Step(0.5);
    ASSERT_TRUE(Object(g, "CutScenes/CompleteCutscene").activeSelf());
    EXPECT_EQ(TextOf(g, "CutScenes/CompleteCutscene/WinTitles/WinTitle"), "LEVEL COMPLETE");
    EXPECT_EQ(TextOf(g, "CutScenes/CompleteCutscene/WinTitles/WinLevel"), "Level 3");
    EXPECT_TRUE(
        Object(g, "CutScenes/CompleteCutscene/Confetti0").GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(TextOf(g, "CutScenes/CompleteCutscene/WinTitles/WinCash/Balance"), "250");
    const int ticksBefore = SoundsManager::instance->cashTick->playCount();
    g.world().Step(4.0);
    EXPECT_EQ(TextOf(g, "CutScenes/CompleteCutscene/WinTitles/WinCash/Balance"), "350")
        << "the reward came in";
    EXPECT_EQ(SoundsManager::instance->cashTick->playCount() - ticksBefore, 10) << "a tick for every ten";
    EXPECT_EQ(Prefs::GetInt("qox_Cash"), 250) << "paid when the panel comes up";

    g.world().Step(1.0);
    ASSERT_TRUE(GameUI::instance->levelComplPanel->activeSelf());
    EXPECT_EQ(Prefs::GetInt("qox_Cash"), 350);
    EXPECT_EQ(TextOf(g, "PanelCanvas/LevelCompletePanel/Level"), "Level 3");
    EXPECT_EQ(TextOf(g, "PanelCanvas/LevelCompletePanel/Goals"), "3 / 3");
    EXPECT_EQ(TextOf(g, "PanelCanvas/LevelCompletePanel/Reward"), "+100");
    EXPECT_EQ(TextOf(g, "PanelCanvas/LevelCompletePanel/Cash"), "350");
    EXPECT_EQ(TextOf(g, "PanelCanvas/LevelCompletePanel/CashCaption"), "Balance");
}

// A lost round: the last throw's grade is gone when the revive offer comes up, the offer says
// what watching gives and shows the two balls, the loss cut-scene and panel give the goals
// reached against the target, and the panel says what to try.
TEST(RoundScreens, ALostRoundShowsTheGoalsReachedAndWhatToTry) {
    GamePlayWorld g;
    g.Start(0);
    Throw(g, {kEarly, kEarly, kEarly, kEarly, kEarly, kLate});
    EXPECT_TRUE(Object(g, "GamePlayCanvas/Late").activeSelf()) << "the grade shows at the throw";
    g.world().Step(3.6);
    ASSERT_TRUE(GameUI::instance->revivePanel->activeSelf());
    for (const char* grade : {"Early", "Perfect", "Late"})
        EXPECT_FALSE(Object(g, std::string("GamePlayCanvas/") + grade).activeSelf()) << grade << " lingers";
    EXPECT_EQ(TextOf(g, "PanelCanvas/RevivePanel/Offer"), "Watch an ad to get 2 more balls");
    for (int i = 0; i < GameUI::kReviveBalls; ++i)
        EXPECT_TRUE(Object(g, "PanelCanvas/RevivePanel/GrantedBalls/Ball" + std::to_string(i))
                        .GetComponent<Image>()
                        ->enabled());

    g.Click(GamePlayHud::kReviveDeclineButton);
    g.world().Step(2.0);
    ASSERT_TRUE(Object(g, "CutScenes/FailCutscene").activeSelf());
    EXPECT_EQ(TextOf(g, "CutScenes/FailCutscene/LossTitles/Titles/LossTitle"), "LEVEL FAILED");
    EXPECT_EQ(TextOf(g, "CutScenes/FailCutscene/LossTitles/Titles/LossScore"), "0 / 3");
    g.world().Step(5.0);
    ASSERT_TRUE(GameUI::instance->levelFailPanel->activeSelf());
    EXPECT_EQ(TextOf(g, "PanelCanvas/LevelFailPanel/Goals"), "0 / 3");
    EXPECT_TRUE(Object(g, "CutScenes/FailCutscene").activeSelf())
        << "the loss cut-scene stays behind the panel";
    EXPECT_FALSE(Object(g, "CutScenes/FailCutscene/LossTitles/Titles").activeSelf()) << "its titles do not";
    EXPECT_EQ(TextOf(g, "PanelCanvas/LevelFailPanel/Level"), "Level 1");
    EXPECT_EQ(TextOf(g, "PanelCanvas/LevelFailPanel/Tip"),
              "Too early: wait until the needle reaches the green.");
}

// The throw whooshes and the ball knocks where it lands, through the sound manager: with the
// sound setting off, the same sources play at volume 0.
TEST(RoundSounds, ThrowsAndTouchesSoundAndTheSoundSettingSilencesThem) {
    for (int soundOff : {0, 1}) {
        SCOPED_TRACE(soundOff ? "sound off" : "sound on");
        GamePlayWorld g;
        Prefs::SetInt("Sound", soundOff);
        g.Start(0);
        Throw(g, {kEarly});
        g.world().Step(2.5);
        const SoundsManager& sm = *SoundsManager::instance;
        EXPECT_EQ(sm.ballthr->playCount(), 1);
        EXPECT_GE(sm.floorBounce->playCount(), 1) << "an early throw lands short, on the floor";
        EXPECT_EQ(sm.swish->playCount(), 0);
        // A ball dropped on the front of the ring, and one thrown flat at the board.
        const struct {
            glm::vec3 from, velocity;
            const Ref<AudioSource>& heard;
        } touches[] = {
            {{0.f, 3.5f, -CourtLayout::kRimRadius}, {0.f, 0.f, 0.f}, sm.rimHit},
            {{0.f, 3.55f, -1.2f}, {0.f, 0.f, 5.f}, sm.boardHit},
        };
        for (const auto& t : touches) {
            SceneObject& ball = GamePlayScene::MakeBall(g.world().scene());
            ball.transform().SetPosition(t.from);
            ball.GetComponent<Rigidbody>()->SetVelocity(t.velocity);
            const int before = t.heard->playCount();
            g.world().Step(0.6);
            EXPECT_GT(t.heard->playCount(), before) << t.heard->gameObject().name;
        }
        for (const AudioSource* s : {sm.swish.Get(), sm.rimHit.Get(), sm.boardHit.Get(), sm.floorBounce.Get(),
                                     sm.cashTick.Get(), sm.ballthr.Get()})
            EXPECT_FLOAT_EQ(s->volume(), soundOff ? 0.f : 1.f) << s->gameObject().name;
    }
}

}  // namespace
