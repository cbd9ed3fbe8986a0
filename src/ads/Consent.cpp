/*
 * Turns a stored value or a button press into one ConsentAnswer, hands it to the ad and analytics
 * services, then swaps the dialogue for the menu camera. Yes and No save their answer before
 * passing it on, and Start replays it on a later run. A service or scene reference that is absent
 * is skipped.
 */
#include "ads/Consent.h"

#include "platform/adsdk/AdNetwork.h"
#include "platform/analyticssdk/AnalyticsSdk.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

ConsentAnswer Consent::AnswerOf(int stored) {
    if (stored == 1) return ConsentAnswer::Yes;
    if (stored == 2) return ConsentAnswer::No;
    return ConsentAnswer::Unanswered;
}

void Consent::Start() {
    const int answer = Prefs::GetInt(kConsentKey);
    // Unanswered is passed on as well, but only 1 or 2 opens the gate.
    PassOn(AnswerOf(answer));
    if (answer == 1 || answer == 2) InitializeSDK(false);
}

void Consent::Yes() {
    Prefs::SetInt(kConsentKey, 1);
    PassOn(ConsentAnswer::Yes);
    InitializeSDK(false);
}

void Consent::No() {
    Prefs::SetInt(kConsentKey, 2);
    PassOn(ConsentAnswer::No);
    InitializeSDK(false);
}

void Consent::Link(const std::string& link) {
    Application::OpenURL(link);
}

void Consent::PassOn(ConsentAnswer answer) {
    if (!Engine::HasCurrent()) return;
    if (auto* ads = Engine::Current().Service<AdNetwork>()) ads->SetConsent(answer);
    if (auto* analytics = Engine::Current().Service<AnalyticsSdk>()) analytics->SetConsent(answer);
}

void Consent::InitializeSDK(bool) {
    if (SceneObject* dialogue = Dialogue.Get()) dialogue->SetActive(false);
    if (SceneObject* camera = MainMenuCamera.Get()) camera->SetActive(true);
}
