#pragma once

#include "app/InputScript.h"

struct SDL_Window;

// Carries out a script's "resize W H" and "window <event>" on a real SDL window: resize asks the
// window system for the new size (the size-changed event then arrives like a player's drag);
// an event is posted to SDL's queue as the window system would post it, so the runner's event
// loop sees exactly what a minimise, a lost focus or a close button would cause.
// Order: the command runs before the frame's events are polled, so its effect shows in the
// same frame (resize) or the next poll (events).
class ScriptWindowControl {
public:
    static void Apply(SDL_Window* window, const ScriptCommand& command);
};
