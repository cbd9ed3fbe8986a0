#pragma once

class RewardContent;
class Scene;

// Scene 2, the fortune wheel: the reel with the content's sectors (coins written by the
// sectors themselves, one big win), the flapping pointer at the top of the rim, lamps round the
// rim, the spin, collect and menu buttons, the message line, the cool-down countdown, the cash
// and gold labels under the top banner. Layout (540x960, y down): banner to 84, header bar
// 84-164, title at 200, the wheel's centre at 470 (radius 215), message 735, countdown 790,
// buttons 860.
// Wiring: the controller's fields and the timer are set here; the menu button is the wheel's
// close button, whose event leads back to the main menu; the collect button pays the win.
class SpinWheelScene {
public:
    static void Build(Scene& scene, const RewardContent& rewards);
    // With the built-in defaults (tests).
    static void Build(Scene& scene);
};
