/*
 * Drives one round from scene start to the scene load that ends it. Start activates the level
 * object and keeps its chance counter, which the later steps fetch through PlayedCounter() and
 * check for null. The win, grace and loss steps are coroutines, so the plain calls that start them
 * do not block while the waits run. Pause and loss stop game time, and the buttons that load a
 * scene set it back to 1.
 */
#include "gameplay/GameUI.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/AnalyticsEvent.h"
#include "ads/FbAnalytics.h"
#include "core/GameConfiguration.h"
#include "core/GameConstant.h"
#include "core/SavedKeys.h"
#include "core/SceneIndex.h"
#include "core/SoundsManager.h"
#include "gameplay/BallLauncher.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/CutSceneSkip.h"
#include "gameplay/GoalArea.h"
#include "gameplay/LevelManager.h"
#include "menu/CourtChoice.h"
#include "platform/app/Debug.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPointerRouter.h"

namespace {
AdsManager* ads() {
    return AdsManager::Instance.Get();
}

// The worn character of a cut-scene (made when first shown), or an empty reference.
Ref<SceneObject> playerOf(LevelManager::Cut cut) {
    return LevelManager::instance ? LevelManager::instance->CutScenePlayer(cut) : nullptr;
}
}  // namespace

int GameUI::NextLevelIndex(int level) {
    if (level >= 0 && level <= 3) return level + 1;
    if (level == 5) return 1;
    // Also catches 4 itself, so level 4 leads to 4 again, and any negative index.
    return 4;
}

void GameUI::LogEvent(const std::string& name) {
    if (FbAnalytics::Instance) FbAnalytics::Instance->LogEvent(name);
}

bool GameUI::PressTakenByControl() {
    Engine& engine = Engine::Current();
    // A press without a position cannot be matched to a control, so it counts as free before the
    // router is even looked up.
    if (!engine.input().pressHasPosition()) return false;
    const UiPointerRouter* router = engine.Service<UiPointerRouter>();
    return router && router->pressedControl() != nullptr;
}

void GameUI::Start() {
    // Nothing of the menu's to release: its objects went with its scene, and the art they shared
    // stays in the art caches for the next visit.
    if (ads()) ads()->ShowBannerAd(AdSize::AnchoredAdaptivePortraitFullWidth(), AdPosition::Top);
    instance = this;
    _level = Prefs::GetInt(SavedKeys::kLevel);
    // Without a level manager the count is 0: every stored index then fails the range check, and
    // the activation below is skipped, which leaves _played empty.
    const int levelCount =
        LevelManager::instance ? static_cast<int>(LevelManager::instance->Levels.size()) : 0;
    if (_level < 0 || _level >= levelCount) {
        // A stored index beyond the levels (an edited save) plays the first level instead.
        Debug::LogWarning("No level object for Levels " + std::to_string(_level) + "; playing level 0");
        _level = 0;
    }
    if (levelCount > 0) {
        const Ref<SceneObject> played = LevelManager::instance->Level(_level);
        SetActive(played, true);
        if (played) _played = played->GetComponent<ChanceCounter>();
    }
    Score();
}

// Writes the goal target, not the goals made. Start calls it last because the counter it reads is
// known only once _played is set.
void GameUI::Score() {
    if (const ChanceCounter* counter = PlayedCounter(); counter && toscore)
        toscore->text = std::to_string(counter->toPot);
}

void GameUI::Update() {
    // tempScore holds the count last written, so the text is rebuilt only when the count changes.
    // Both start at 0, so the label keeps its built text until the first goal.
    if (goalArea && goalArea->score() != tempScore) {
        tempScore = goalArea->score();
        if (textScore) textScore->text = std::to_string(tempScore);
    }
}

void GameUI::LevelCompleteCall() {
    StartRoutine(LevelComplete());
    LogEvent(AnalyticsEvent::LevelComplete(CourtChoice::Of(CourtChoice::LastPressed()).names.analytics,
                                           Prefs::GetInt(SavedKeys::kLevel)));
}

// The counter is fetched again after the long wait rather than held across it, and only the steps
// that need it are guarded: without one, the cue, the panel and the reward still come.
Routine GameUI::LevelComplete() {
    co_await WaitForSecondsRealtime(0.2);
    if (ChanceCounter* counter = PlayedCounter()) {
        SetActive(counter->shooterPrefab, false);
        SetActive(playerOf(LevelManager::Cut::Complete), true);
        SetActive(counter->Canvas, false);
        SetActive(counter->CompleteCutscne, true);
    }
    co_await WaitForSecondsRealtime(5.0);
    if (ChanceCounter* counter = PlayedCounter()) SetActive(counter->CompleteCutscne, false);
    if (SoundsManager::instance) SoundsManager::instance->LevenWin();
    SetActive(levelComplPanel, true);
    // The cash arrives with the panel, 5.2 s after the routine starts (0.2 + 5.0), not at the
    // winning goal.
    GiveCash(kLevelReward);
    co_await WaitForSecondsRealtime(0.1);
    if (ads()) ads()->ShowInterAd();
}

void GameUI::GiveCash(int cash) {
    // The saturating add: a tampered balance near the top cannot wrap around.
    GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::gameCashKey, cash);
}

void GameUI::GameOver() {
    StartRoutine(GraceCheck());
    LogEvent(AnalyticsEvent::LevelFail(CourtChoice::Of(CourtChoice::LastPressed()).names.analytics,
                                       Prefs::GetInt(SavedKeys::kLevel)));
}

// A win is recognised by its cut-scene being on screen. LevelComplete shows it 0.2 s after the
// goal and keeps it up for 5 s, longer than the grace period: for a goal 1 s into the grace it is
// up from 1.2 s to 6.2 s, so the check at 3.5 s finds it.
Routine GameUI::GraceCheck() {
    co_await WaitForSecondsRealtime(kGraceSeconds);
    // The last ball may have scored the winning goal meanwhile.
    if (const ChanceCounter* counter = PlayedCounter();
        counter && counter->CompleteCutscne && counter->CompleteCutscne->activeInHierarchy())
        co_return;
    // A panel still up is taken as an offer nobody answered, so the loss runs instead of a second
    // offer.
    if (revivePanel && revivePanel->activeSelf())
        StartRoutine(LevelFailed());
    else
        SetActive(revivePanel, true);
}

void GameUI::ReviveAd() {
    SoundsManager::Click();
    // Only passes ReviveReward on as the callback; nothing is granted here, so without an ad
    // manager the offer just stays up.
    if (ads()) ads()->ShowRewardedAdFor(*this, &GameUI::ReviveReward);
}

void GameUI::ReviveReward() {
    ChanceCounter* counter = PlayedCounter();
    if (!counter) return;
    // The balls are added before the launcher is asked for one, so the count is already topped up
    // when it prepares it.
    counter->GrantBalls(kReviveBalls);
    SetActive(revivePanel, false);
    // Preparing a ball starts the meter again.
    if (BallLauncher::Instance) BallLauncher::Instance->InstantiateBall();
}

void GameUI::Failed() {
    StartRoutine(LevelFailed());
}

Routine GameUI::LevelFailed() {
    SetActive(playerOf(LevelManager::Cut::Fail), true);
    co_await WaitForSecondsRealtime(kFailCharacterSeconds);
    SceneObject* cut = nullptr;
    if (ChanceCounter* counter = PlayedCounter()) {
        SetActive(counter->shooterPrefab, false);
        SetActive(counter->Canvas, false);
        SetActive(counter->FailCutscne, true);
        cut = counter->FailCutscne.Get();
    }
    // A tap on the cut-scene brings the panel at once.
    co_await CutSceneSkip::Wait(cut, kLossCutSceneSeconds);
    if (SoundsManager::instance) SoundsManager::instance->GameOver();
    SetActive(levelFailPanel, true);
    // Stopped only after the panel is up; NextBtn, Reset and HomeBtn each set it back to 1.
    Time::SetTimeScale(0.f);
}

void GameUI::PausePanel() {
    SoundsManager::Click();
    SetActive(pausePanel, true);
    // AdsDelay waits in real time, so it finishes although the time scale drops to 0 on the next
    // line; a wait in game time would hang until the game resumed.
    StartRoutine(AdsDelay());
    Time::SetTimeScale(0.f);
    AudioListener::SetPause(true);
    LogEvent(AnalyticsEvent::PauseGame);
}

Routine GameUI::AdsDelay() {
    co_await WaitForSecondsRealtime(0.3);
    if (ads()) ads()->ShowInterAd();
}

void GameUI::Resumebtn() {
    SoundsManager::Click();
    SetActive(pausePanel, false);
    Time::SetTimeScale(1.f);
    AudioListener::SetPause(false);
    LogEvent(AnalyticsEvent::ResumeGame);
}

void GameUI::NextBtn() {
    // Stored before the load because the new scene's Start reads the level from this key. It
    // counts on from _level, the index really played: a bad stored index that Start replaced with
    // 0 leads to 1.
    Prefs::SetInt(SavedKeys::kLevel, NextLevelIndex(_level));
    SoundsManager::Click();
    Engine::Current().scenes().LoadScene(SceneIndex::kLevel);
    Time::SetTimeScale(1.f);
}

// Writes no level, so the reloaded scene reads the same stored index and plays it again.
void GameUI::Reset() {
    SoundsManager::Click();
    Engine::Current().scenes().LoadScene(SceneIndex::kLevel);
    Time::SetTimeScale(1.f);
    AudioListener::SetPause(false);
    if (ads()) ads()->DestroyBannerAd();
}

void GameUI::HomeBtn() {
    // The event at the end names the level that was played, while the stored one goes back to 0 on
    // the next line.
    const int played = _level;
    Prefs::SetInt(SavedKeys::kLevel, 0);
    SoundsManager::Click();
    Engine::Current().scenes().LoadScene(SceneIndex::kMainMenu);
    Time::SetTimeScale(1.f);
    AudioListener::SetPause(false);
    if (ads()) ads()->DestroyBannerAd();
    LogEvent(AnalyticsEvent::HomeButton(played));
}
