/*
 * Turns the timed commands of a script into queued input, engine requests and window calls. Feed
 * keeps its place in _next between calls, so a command runs once and finished() turns true after
 * the last one. The list must be in time order, since Feed stops at the first command that is not
 * due yet.
 */
#include "app/ScriptPlayer.h"

#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"

ScriptPlayer::ScriptPlayer(InputScript script, Locator locate, WindowControl window)
    : _script(std::move(script)), _locate(std::move(locate)), _window(std::move(window)) {}

void ScriptPlayer::Feed(Engine& engine, double now) {
    const auto& commands = _script.commands();
    InputState& input = engine.input();
    using K = ScriptCommand::Kind;
    // Commands that share a time all run in one call, in script order. The small tolerance absorbs
    // rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999, which must
    // still play a command set for 1.0.
    while (_next < commands.size() && commands[_next].at <= now + 1e-9) {
        const ScriptCommand& c = commands[_next++];
        const glm::vec2 centre{InputState::kReferenceWidth / 2, InputState::kReferenceHeight / 2};
        switch (c.kind) {
            case K::Tap:
                input.QueuePointerDown(c.position.value_or(centre));
                input.QueuePointerUp(c.position.value_or(centre));
                break;
            case K::Down:
                // Unlike a tap, which falls back to the centre of the reference screen, down, move
                // and up need a position: reading an empty optional is undefined.
                input.QueuePointerDown(*c.position);
                break;
            case K::Move:
                input.QueuePointerMove(*c.position);
                break;
            case K::Up:
                input.QueuePointerUp(*c.position);
                break;
            case K::Click: {
                // Looked up when the click is due, so it lands where the object is now. An empty
                // locator counts as not found, and the click is dropped, not retried, because
                // _next has already moved on.
                const std::optional<glm::vec2> at = _locate ? _locate(c.text) : std::nullopt;
                if (!at) {
                    Debug::LogWarning("script line " + std::to_string(c.line) + ": no object named '" +
                                      c.text + "' is on screen to click");
                    break;
                }
                input.QueuePointerDown(*at);
                input.QueuePointerUp(*at);
                break;
            }
            case K::Type:
                input.QueueText(c.text);
                break;
            case K::Pause:
                engine.SetApplicationPaused(true);
                break;
            case K::Resume:
                engine.SetApplicationPaused(false);
                break;
            case K::Quit:
                engine.RequestQuit();
                break;
            case K::Resize:
            case K::Window:
                if (_window)
                    _window(c);
                else
                    Debug::LogWarning("script line " + std::to_string(c.line) +
                                      ": there is no window to resize or send events to");
                break;
        }
    }
}
