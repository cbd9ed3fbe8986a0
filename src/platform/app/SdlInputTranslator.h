#pragma once

#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include "platform/app/Input.h"
#include "platform/render/Letterbox.h"

// Turns SDL window events into the game's input, one event at a time, for the windowed runner.
// Pointer: the left mouse button, or the first finger down on a touch screen until it lifts (SDL's
// mouse events made from touches are dropped, so a touch is not seen twice); positions are mapped
// through the letterbox into the reference layout. Keys: Escape / Return / Backspace / Space /
// Tab (Shift+Tab is BackTab) / arrows / F11 / F12 become key presses, typed text becomes text.
// Game controllers (opened as they are plugged in): A is Return, B is Escape, the D-pad the arrows.
// Window events that concern the run (close, minimise, restore, move, resize) are reported back.
// Wiring: SetView before the events of each frame, so positions follow the window's size.
class SdlInputTranslator {
public:
    struct WindowChange {
        bool quit = false;
        bool resized = false;
        bool moved = false;
        bool minimized = false;
        bool restored = false;
    };

    SdlInputTranslator() = default;
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // windowSize in window pixels; windowToDrawable: drawable pixels per window pixel (above 1 on
    // a high-density screen).
    void SetView(const Letterbox& box, glm::vec2 windowSize, glm::vec2 windowToDrawable);
    WindowChange Translate(const SDL_Event& event, InputState& input);

    // Starts SDL's game controllers and opens those plugged in; later ones open as they are
    // added. False with SDL's reason when there is no controller support; the rest still works.
    bool StartControllers(std::string& error);
    [[nodiscard]] size_t openControllers() const { return _controllers.size(); }

private:
    [[nodiscard]] glm::vec2 FromWindow(float x, float y) const;
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id);

    Letterbox _box;
    glm::vec2 _windowSize{540.f, 960.f};
    glm::vec2 _windowToDrawable{1.f, 1.f};
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
    };
    std::optional<Finger> _primary;  // the finger that is the pointer, while it is down
    std::vector<SDL_GameController*> _controllers;
    bool _controllersStarted = false;
};
