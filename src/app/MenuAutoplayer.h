#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <glm/vec2.hpp>

class Engine;

// The built-in player's part in the main menu (scene 0): it answers the consent dialog, makes a
// profile, takes the daily bonus when its panel opens (the claimable seven-day reward), opens
// the chest when it is ready, visits the fortune wheel when it can be spun (spin, collect, back
// to the menu), then goes through the mode selection (outdoors) and the level selection to a level, swiping
// the card strip to the level after the one it pressed last (the first card the first time). It acts as a
// finger would: presses and releases at the centres of the objects on screen, found by name, one action at a
// time with a short pause between them, and it waits while a full-screen ad or the loading overlay covers the
// menu, and a little longer after an ad. Saved state may be tampered with: a day count with no claim button
// is not claimed, and a stored level that is no card starts the strip again from the first card. Each time it
// comes back to the menu from a level (the level's player goes Home every third win) it goes shopping first:
// on the kit and ball screen it buys and equips the cheapest item it can afford and does not own, of any
// category, then presses Next and plays on.
class MenuAutoplayer {
public:
    // Finds the screen centre of a shown UI object by name.
    using Locator = std::function<std::optional<glm::vec2>(const std::string&)>;

    static constexpr double kPauseBetweenActions = 0.4;
    static constexpr double kSnapWait = 1.2;
    // A player looks at the menu for a moment before the first press (the app-open ad comes
    // up meanwhile), and after a full-screen ad closes (the next one loads meanwhile).
    static constexpr double kFirstActionAt = 6.0;
    static constexpr double kAfterAdWait = 2.0;

    MenuAutoplayer(uint64_t seed, Locator locate);

    // Called before each frame; queues at most one action's input.
    void Feed(Engine& engine);

    // Levels pressed so far, and items bought.
    [[nodiscard]] int levelsStarted() const { return _levelsStarted; }
    [[nodiscard]] int wheelSpins() const { return _wheelSpins; }
    [[nodiscard]] int chestsOpened() const { return _chestsOpened; }
    [[nodiscard]] int itemsBought() const { return _itemsBought; }

private:
    [[nodiscard]] bool Shown(const std::string& name) const { return _locate(name).has_value(); }
    bool Click(Engine& engine, const std::string& name);
    void Swipe(Engine& engine, int cards);
    // The rules of the main menu: each acts on the screen that shows the object it names.
    void StartVisit(Engine& engine, int scene);
    void Wait(Engine& engine, const std::string& shown);
    void Press(Engine& engine, const std::string& shown);
    void PickAvatar(Engine& engine, const std::string& next);
    void TypeName(Engine& engine, const std::string& save);
    void ClaimDay(Engine& engine, const std::string& close);
    void PlayMainButtons(Engine& engine, const std::string& play);
    void PlayLevelSelection(Engine& engine, const std::string& shown);
    // Scene 2: spin once a visit, collect, back to the menu.
    void PlayWheel(Engine& engine);
    [[nodiscard]] bool WheelCanBeSpun(Engine& engine) const;
    // One press of the shopping trip on the kit and ball screen.
    void PlayShop(Engine& engine, const std::string& shown);
    void Leave(Engine& engine);

    // A finger's moves, fed one a frame so the strip sees the drag.
    struct Step {
        enum class Kind { Down, Move, Up } kind;
        glm::vec2 at;
    };
    std::deque<Step> _steps;
    Locator _locate;
    std::mt19937_64 _rng;
    double _nextActionAt = kFirstActionAt;
    int _levelsStarted = 0;
    int _menuVisit = -1;
    bool _claimedThisVisit = false;
    bool _spunThisVisit = false;
    // Reset by each new visit of the menu that did not come from the wheel.
    bool _wheelTriedThisVisit = false;
    int _previousScene = -1;
    int _wheelSpins = 0;
    int _chestsOpened = 0;
    bool _typedName = false;
    // The shopping trip: due on each visit after the first, then the presses still to make.
    bool _shopDue = false;
    bool _shopPlanned = false;
    std::deque<std::string> _shopPresses;
    int _itemsBought = 0;
};
