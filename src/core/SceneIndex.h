#pragma once

// Build indices of the game's scenes, shared by the screens that load them and by the scene
// builders that register them.
struct SceneIndex {
    static constexpr int kMainMenu = 0;
    static constexpr int kLevel = 1;
    static constexpr int kSpinWheel = 2;
};
