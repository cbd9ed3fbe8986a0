/*
 * Binds each scene index to a builder that runs when the scene manager calls it, not during
 * registration. The builders hold the content by reference, so they read it as it stands at that
 * moment.
 */
#include "scenes/SceneCatalog.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameContent.h"
#include "scenes/GamePlayScene.h"
#include "scenes/LevelBadge.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SpinWheelScene.h"
#include "scenes/art/IconArt.h"

void SceneCatalog::Register(SceneManager& scenes, const GameContent& content) {
    // The UI's pictures by name; each is painted the first time a screen shows it.
    IconArt::RegisterAll();
    // The long-lived objects are placed first, so they already exist when the menu is built.
    scenes.Register(kMainMenu, "MainMenu", [&content](Scene& s) {
        LongLivedObjects::Place(s, content);
        MainMenuScene::Build(s, content);
    });
    scenes.Register(kLevel, "GamePlay", [&content](Scene& s) {
        GamePlayScene::Build(s, content.levels(), content.shop());
        LevelBadge::Place(s);
    });
    scenes.Register(kSpinWheel, "SpinWheel",
                    [&content](Scene& s) { SpinWheelScene::Build(s, content.rewards()); });
}
