#pragma once

class RewardContent;
class Scene;

// Scene 2, the fortune wheel, built as a list of parts: the camera and light, the wheel's root
// with its controller, the wheel in 3D (WheelStage: reel, sectors, lamps, pointer), the header
// (WheelHeaderPanel: the way back and the balances) and the lines and buttons (WheelSpinPanel),
// then the wiring step, the timer and the back key. Layout (540x960, y down): banner to 84,
// header bar 84-164, title at 200, the wheel's centre at 470 (radius 215), message 735,
// countdown 790, buttons 860.
// Wiring: the controller's fields and the timer are set here; the menu button is the wheel's
// close button, whose event leads back to the main menu; the collect button pays the win.
class SpinWheelScene {
public:
    static void Build(Scene& scene, const RewardContent& rewards);
    // With the built-in defaults (tests).
    static void Build(Scene& scene);
};
