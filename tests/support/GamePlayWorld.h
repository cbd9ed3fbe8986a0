#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "scenes/GameContent.h"
#include "support/TestWorld.h"

class ChanceCounter;
class Slider;

// The real shooting level (scene 1 of the shipped content) in a headless test engine with
// physics and pointer routing, and the long-lived objects a run starts with. Without an ad
// network the ad manager finds no ads; tests that need one add it before Start.
class GamePlayWorld {
public:
    GamePlayWorld();
    // The same level built from other content (e.g. more levels than shipped).
    explicit GamePlayWorld(GameContent content);

    [[nodiscard]] TestWorld& world() { return _world; }
    [[nodiscard]] Engine& engine() { return _world.engine(); }
    [[nodiscard]] const GameContent& content() const { return *_content; }

    // Plays level `level`: stores it in "Levels" and loads scene 1.
    void Start(int level);
    // Runs frames until the opening cut-scene is over and a ball waits to be thrown.
    void WaitForBall(double maxSeconds = 15.0);
    // Holds the meter still at `value` (its sweep stopped), then presses and releases the screen
    // away from every control, as a finger would.
    void ThrowAt(float value);
    // Presses and releases at the centre of the named control of the shown UI.
    void Click(const std::string& name);
    [[nodiscard]] Slider* meter() const;

private:
    TestWorld _world;
    std::optional<GameContent> _content;
};
