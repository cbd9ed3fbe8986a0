#pragma once

#include "core/SceneIndex.h"

class SceneManager;
class GameContent;

// Registers the game's scenes by build index: 0 main menu, 1 shooting level, 2 spin wheel.
class SceneCatalog {
public:
    static constexpr int kMainMenu = SceneIndex::kMainMenu;
    static constexpr int kLevel = SceneIndex::kLevel;
    static constexpr int kSpinWheel = SceneIndex::kSpinWheel;
    // The builders read their numbers from content, which must outlive the scene manager. With
    // `prepareArt` (a run a renderer draws) the main menu paints the fortune wheel's pictures
    // ahead while it idles, once a process (ArtPreparer), so the switch to the wheel drops no frame.
    static void Register(SceneManager& scenes, const GameContent& content, bool prepareArt = false);
};
