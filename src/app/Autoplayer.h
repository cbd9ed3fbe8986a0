#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include <glm/vec2.hpp>

#include "core/MeterBands.h"
#include "platform/engine/Ref.h"

class Engine;
class GameUI;
class SceneObject;

// The built-in player of --autoplay. Before each frame it looks at the game as a player would
// and queues a finger's press and release through the engine's input: in the shooting level it
// watches the meter's needle through one sweep, then releases inside the band it has chosen for
// that ball (perfect with probability `skill`, else early or late); on a panel it presses what
// someone who wants to go on would: Next after a win, the revive ad on the first offer of a
// round and No thanks after that, Retry after a loss, Resume when paused. Every third win it
// presses Home instead of Next, so the menu's player goes shopping. While a full-screen
// ad is up it only presses the ad's close control, a moment after it is offered. The same seed gives the same
// choices.
class Autoplayer {
public:
    using Band = MeterBands::Band;

    // How long a panel is looked at before its button is pressed (seconds of real time).
    static constexpr double kReadingSeconds = 1.0;
    // A revive ad that does not come (no fill) is asked for again this often, this many times.
    static constexpr double kAdRetrySeconds = 2.0;
    static constexpr int kAdAttempts = 3;
    // Where a throw is pressed: open court, clear of every control.
    static constexpr glm::vec2 kThrowPoint{270.f, 420.f};
    // Every this many wins the player goes Home (to the shop) instead of on to the next level.
    static constexpr int kShopEveryWins = 3;

    Autoplayer(double skill, uint64_t seed);

    // Queues what the player does in the coming frame.
    void BeforeFrame(Engine& engine);

    // The band chosen for the ball now waiting, if any.
    [[nodiscard]] std::optional<Band> plannedBand() const { return _band; }
    [[nodiscard]] int throwsMade() const { return _throws; }
    [[nodiscard]] int wins() const { return _wins; }

private:
    void Press(Engine& engine, glm::vec2 at);
    // Presses the named button of a shown panel once it has been up long enough.
    bool PressOnPanel(Engine& engine, SceneObject& panel, const char* button);
    void PlayPanels(Engine& engine, GameUI& ui);
    void PlayThrow(Engine& engine);
    [[nodiscard]] Band DrawBand();

    double _skill;
    std::mt19937_64 _random;
    std::optional<glm::vec2> _release;  // the finger lifts here in the next frame
    int _sceneLoad = -1;
    double _now = 0.0;
    std::optional<double> _adCloseOffered;  // when the full-screen ad on screen offered its close

    // Panels.
    Ref<SceneObject> _shownPanel;
    double _panelSince = 0.0;
    double _lastPanelPress = -1e9;
    int _reviveOffers = 0;
    int _wins = 0;
    int _adAttempts = 0;

    // The throw being aimed.
    Ref<SceneObject> _ball;
    std::optional<Band> _band;
    bool _sawTop = false;
    float _lastValue = 0.f;
    int _throws = 0;
};
