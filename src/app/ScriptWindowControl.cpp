/*
 * Applies a script's window commands through SDL: a resize changes the real window, while a named
 * event only posts the matching notice to the queue. A posted "minimize" therefore leaves the
 * window itself as it is and exercises just the code that reacts to the event.
 */
#include "app/ScriptWindowControl.h"

#include <SDL2/SDL.h>

#include <iterator>
#include <string_view>

#include "platform/app/Debug.h"

namespace {
struct WindowEventName {
    std::string_view name;
    SDL_WindowEventID id;
};

// One row per name of ScriptCommand::kWindowEvents.
constexpr WindowEventName kEvents[] = {
    {"minimize", SDL_WINDOWEVENT_MINIMIZED}, {"restore", SDL_WINDOWEVENT_RESTORED},
    {"maximize", SDL_WINDOWEVENT_MAXIMIZED}, {"hide", SDL_WINDOWEVENT_HIDDEN},
    {"show", SDL_WINDOWEVENT_SHOWN},         {"expose", SDL_WINDOWEVENT_EXPOSED},
    {"enter", SDL_WINDOWEVENT_ENTER},        {"leave", SDL_WINDOWEVENT_LEAVE},
    {"focus", SDL_WINDOWEVENT_FOCUS_GAINED}, {"blur", SDL_WINDOWEVENT_FOCUS_LOST},
    {"close", SDL_WINDOWEVENT_CLOSE},
};
// Catches a name added to one list only; it compares the counts, not the spelling.
static_assert(std::size(kEvents) == std::size(ScriptCommand::kWindowEvents));
}  // namespace

void ScriptWindowControl::Apply(SDL_Window* window, const ScriptCommand& command) {
    if (!window) return;
    if (command.kind == ScriptCommand::Kind::Resize) {
        SDL_SetWindowSize(window, command.width, command.height);
        return;
    }
    if (command.kind != ScriptCommand::Kind::Window) return;
    for (const WindowEventName& e : kEvents) {
        if (e.name != command.text) continue;
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        // SDL copies the event into its queue, so a local one is enough.
        event.window.windowID = SDL_GetWindowID(window);
        event.window.event = static_cast<Uint8>(e.id);
        // Only a negative result is an error; zero means an event filter dropped the event, which
        // passes without a warning.
        if (SDL_PushEvent(&event) < 0)
            Debug::LogWarning("script line " + std::to_string(command.line) + ": the window event '" +
                              command.text + "' could not be posted: " + SDL_GetError());
        return;
    }
}
