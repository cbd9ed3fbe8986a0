#pragma once

class GameContent;
class Scene;

// Builds scene 0, the main menu (after the long-lived objects): the sound rig, the menu's 3D stage with
// the player model (turned by dragging it), the menu canvas with its panels (main buttons, mode
// selection, level selection with the swiping card strip and the loading overlay, settings,
// exit dialog, privacy box, profile, bag, seven-day reward, customize) and the consent dialog
// over everything. UI object names are unique, so scripts and the autoplayer click by name.
class MainMenuScene {
public:
    // Width of a level card and the distance between the centres of neighbouring cards.
    static constexpr float kCardWidth = 200.f;
    static constexpr float kCardSpacing = 220.f;

    static void Build(Scene& scene, const GameContent& content);
};
