#include "scenes/SceneCatalog.h"

#include "ads/Consent.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameContent.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/SoundRig.h"
#include "scenes/art/LevelStage.h"

namespace {
// The consent gate: the dialogue starts up and the menu camera off until the player answers.
// Its look and its buttons' bindings (Yes, No, Link) come with the main menu.
void PlaceConsent(Scene& s) {
    SceneObject& camera = s.CreateObject("MainMenuCamera");
    camera.SetActive(false);
    SceneObject& dialogue = s.CreateObject("ConsentDialog");
    dialogue.CreateChild("YesButton");
    dialogue.CreateChild("NoButton");
    dialogue.CreateChild("PrivacyPolicyButton");
    auto& consent = s.CreateObject("Consent").AddComponent<Consent>();
    consent.Dialogue = &dialogue;
    consent.MainMenuCamera = &camera;
}
}  // namespace

void SceneCatalog::Register(SceneManager& scenes, const GameContent& content) {
    scenes.Register(kMainMenu, "MainMenu", [&content](Scene& s) {
        LongLivedObjects::Place(s, content);
        SoundRig::Place(s);
        PlaceConsent(s);
    });
    scenes.Register(kLevel, "GamePlay", [](Scene& s) {
        SoundRig::Place(s);
        LevelStage::Place(s);
    });
    scenes.Register(kSpinWheel, "SpinWheel", [](Scene& s) { SoundRig::Place(s); });
}
