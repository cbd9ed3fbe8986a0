#pragma once

class SceneManager;

// Registers the game's scenes by build index: 0 main menu, 1 shooting level, 2 spin wheel.
class SceneCatalog {
public:
    static constexpr int kMainMenu = 0;
    static constexpr int kLevel = 1;
    static constexpr int kSpinWheel = 2;
    static void Register(SceneManager& scenes);
};
