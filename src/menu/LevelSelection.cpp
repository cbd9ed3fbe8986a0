#include "menu/LevelSelection.h"

#include "ads/AdsManager.h"
#include "ads/AnalyticsEvent.h"
#include "ads/FbAnalytics.h"
#include "core/Preferences.h"
#include "core/SavedKeys.h"
#include "core/SceneIndex.h"
#include "core/SoundsManager.h"
#include "menu/CourtChoice.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

void LevelSelection::PressLevel(int levelNo) {
    if (AdsManager* ads = AdsManager::Instance.Get()) {
        ads->ShowInterAd();
        ads->DestroyBannerAd();
    }
    SoundsManager::Click();
    // A player who never chose a court plays the free one, as the court choice shows it.
    if (!CourtChoice::Chosen()) CourtChoice::Store(CourtChoice::Free());
    Preferences::Instance().SetLevel(levelNo);
    // The level scene plays the level stored under "Levels", so the pressed card is what it plays.
    Prefs::SetInt(SavedKeys::kLevel, levelNo);
    if (SceneObject* overlay = loading.Get()) overlay->SetActive(true);
    StartRoutine(LoadLevel());
    FbAnalytics::LogEventToSdk(AnalyticsEvent::OutDoorSelected(levelNo));
}

// Suspends at the wait, so PressLevel returns at once and the overlay it showed stays up
// meanwhile.
Routine LevelSelection::LoadLevel() {
    co_await WaitForSeconds(kLoadDelaySeconds);
    Engine::Current().scenes().LoadScene(SceneIndex::kLevel);
}

void LevelSelection::outDoorenv() {
    CourtChoice::Store(Court::Outdoor);
}

void LevelSelection::inDoorenv() {
    CourtChoice::Store(Court::Indoor);
}

void LevelSelection::UnlockLevels() {
    if (Prefs::GetInt(SavedKeys::kUnlockLevels) == 1)
        Preferences::Instance().SetUnlockLevel(static_cast<int>(Levels.size()));
}

void LevelSelection::OnEnable() {
    if (Application::isDevelopmentBuild())
        Preferences::Instance().SetUnlockLevel(static_cast<int>(Levels.size()));
}
