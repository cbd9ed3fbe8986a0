#pragma once

#include <SDL2/SDL_events.h>

#include "platform/app/Input.h"
#include "platform/render/Letterbox.h"

// Turns SDL window events into the game's input: the left mouse button is the finger, its
// position is mapped through the letterbox into the reference layout, Escape / Return /
// Backspace / F12 / Space / arrows become key presses and typed text becomes text. Window
// events that concern the run (close, minimise, restore) are reported back.
class SdlInputTranslator {
public:
    struct WindowChange {
        bool quit = false;
        bool resized = false;
        bool minimized = false;
        bool restored = false;
    };

    // windowToDrawable: drawable pixels per window pixel (above 1 on a high-density screen).
    static WindowChange Translate(const SDL_Event& event, const Letterbox& box, glm::vec2 windowToDrawable,
                                  InputState& input);
};
