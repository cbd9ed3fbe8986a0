#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/InputScript.h"

class Engine;

// Plays a script into an engine's input: before each frame, every command whose time has come
// is queued as the pointer, key or application events a player would cause. "resize" and
// "window" go to the window through `window`; a run without one (headless) logs a warning for
// each and plays on. A "click" of an object that is not on screen is a warning too.
class ScriptPlayer {
public:
    // Finds the screen centre of a UI object by name (for "click").
    using Locator = std::function<std::optional<glm::vec2>(const std::string&)>;
    // Carries out a "resize" or "window" command on the real window.
    using WindowControl = std::function<void(const ScriptCommand&)>;

    ScriptPlayer(InputScript script, Locator locate, WindowControl window = {});

    // Queues the commands due at `now` (seconds of unscaled time since start).
    void Feed(Engine& engine, double now);
    [[nodiscard]] bool finished() const { return _next >= _script.commands().size(); }

private:
    InputScript _script;
    Locator _locate;
    WindowControl _window;
    size_t _next = 0;
};
