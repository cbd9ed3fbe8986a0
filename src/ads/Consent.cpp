#include "ads/Consent.h"

#include "platform/app/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"

void Consent::Start() {
    const int answer = Prefs::GetInt(kConsentKey);
    if (answer == 1 || answer == 2) InitializeSDK(false);
}

void Consent::Yes() {
    Prefs::SetInt(kConsentKey, 1);
    InitializeSDK(false);
}

void Consent::No() {
    Prefs::SetInt(kConsentKey, 2);
    InitializeSDK(false);
}

void Consent::Link(const std::string& link) {
    Application::OpenURL(link);
}

void Consent::InitializeSDK(bool) {
    if (SceneObject* dialogue = Dialogue.Get()) dialogue->SetActive(false);
    if (SceneObject* camera = MainMenuCamera.Get()) camera->SetActive(true);
}
