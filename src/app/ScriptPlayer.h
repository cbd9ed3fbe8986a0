#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/InputScript.h"

class Engine;

// Plays a script into an engine's input: before each frame, every command whose time has come
// is queued as the pointer, key or application events a player would cause.
class ScriptPlayer {
public:
    // Finds the screen centre of a UI object by name (for "click").
    using Locator = std::function<std::optional<glm::vec2>(const std::string&)>;

    ScriptPlayer(InputScript script, Locator locate);

    // Queues the commands due at `now` (seconds of unscaled time since start).
    void Feed(Engine& engine, double now);
    [[nodiscard]] bool finished() const { return _next >= _script.commands().size(); }

private:
    InputScript _script;
    Locator _locate;
    size_t _next = 0;
};
