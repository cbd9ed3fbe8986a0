#pragma once

class SceneManager;
class GameContent;

// Registers the game's scenes by build index: 0 main menu, 1 shooting level, 2 spin wheel.
class SceneCatalog {
public:
    static constexpr int kMainMenu = 0;
    static constexpr int kLevel = 1;
    static constexpr int kSpinWheel = 2;
    // The builders read their numbers from content, which must outlive the scene manager.
    static void Register(SceneManager& scenes, const GameContent& content);
};
