/*
 * Ties each build index to a builder that fills a new scene from the game content. The builders
 * run after Register has returned, so they capture content by reference and read it on every load.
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
#include "scenes/art/ArtPreparer.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/WheelArt.h"

void SceneCatalog::Register(SceneManager& scenes, const GameContent& content, bool prepareArt) {
    // The UI's pictures by name; each is painted the first time a screen shows it.
    IconArt::RegisterAll();
    scenes.Register(kMainMenu, "MainMenu", [&content, prepareArt](Scene& s) {
        LongLivedObjects::Place(s, content);
        MainMenuScene::Build(s, content);
        static bool prepared = false;
        if (prepareArt && !prepared) {
            prepared = true;
            // One flag per sector in wheel order, so the vector's size also carries the sector
            // count: the default wheel gives seven false and a final true. The static flag
            // outlives the scene, so returning to the menu adds no second ArtPreparer.
            std::vector<bool> bigWins;
            for (const auto& sector : content.rewards().sectors) bigWins.push_back(sector.bigWin);
            s.CreateObject("ArtPreparer").AddComponent<ArtPreparer>().pending = WheelArt::SceneArt(bigWins);
        }
    });
    scenes.Register(kLevel, "GamePlay", [&content](Scene& s) {
        GamePlayScene::Build(s, content.levels(), content.shop());
        LevelBadge::Place(s);
    });
    scenes.Register(kSpinWheel, "SpinWheel",
                    [&content](Scene& s) { SpinWheelScene::Build(s, content.rewards()); });
}
