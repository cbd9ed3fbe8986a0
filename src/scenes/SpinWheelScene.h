#pragma once

class Scene;

// Scene 2, the fortune wheel's stage. Until the wheel itself is built it is a stand-in screen
// that says so and leads back to the main menu, so a player who presses the menu's spin button
// is never stranded.
class SpinWheelScene {
public:
    static void Build(Scene& scene);
};
