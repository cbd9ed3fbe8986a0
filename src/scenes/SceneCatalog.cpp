#include "scenes/SceneCatalog.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameContent.h"
#include "scenes/LevelBadge.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SoundRig.h"
#include "scenes/art/LevelStage.h"

void SceneCatalog::Register(SceneManager& scenes, const GameContent& content) {
    scenes.Register(kMainMenu, "MainMenu", [&content](Scene& s) {
        LongLivedObjects::Place(s, content);
        MainMenuScene::Build(s, content);
    });
    scenes.Register(kLevel, "GamePlay", [](Scene& s) {
        SoundRig::Place(s);
        LevelStage::Place(s);
        LevelBadge::Place(s);
    });
    scenes.Register(kSpinWheel, "SpinWheel", [](Scene& s) { SoundRig::Place(s); });
}
