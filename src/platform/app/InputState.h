#pragma once

#include <deque>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// The keys game code asks about; every other key reads as Other. BackTab is Shift+Tab.
enum class KeyCode { Escape, Return, Backspace, F11, F12, Space, Left, Right, Up, Down, Tab, BackTab, Other };

// What the player did during one frame, fed by a runner (window events, a script or the
// autoplayer) and read by game code through the Input facade. Positions are in the 540x960
// reference layout, origin at the top-left corner, y growing downwards. The primary mouse
// button and a touch are the same pointer. A key or a controller button can also press it
// without a position (a pointerless press): game code sees the press and its release, the
// pointer does not move, and the UI, which needs a position, ignores it.
class InputState {
public:
    static constexpr float kReferenceWidth = 540.f;
    static constexpr float kReferenceHeight = 960.f;

    // Queued events take effect at the start of the next frame, in order.
    void QueuePointerDown(glm::vec2 position);
    void QueuePointerMove(glm::vec2 position);
    void QueuePointerUp(glm::vec2 position);
    // A pointerless press and its release, seen over two frames.
    void QueuePointerlessPress();
    void QueueKeyDown(KeyCode key);
    void QueueText(std::string text);

    // Applies the queued events: called by the engine at the start of each frame.
    void BeginFrame();

    [[nodiscard]] bool pointerDown() const { return _down; }  // pressed this frame
    [[nodiscard]] bool pointerHeld() const { return _held; }  // held now
    [[nodiscard]] bool pointerUp() const { return _up; }      // released this frame
    [[nodiscard]] glm::vec2 pointerPosition() const { return _position; }
    [[nodiscard]] glm::vec2 pointerDelta() const { return _delta; }  // movement this frame
    [[nodiscard]] glm::vec2 pressPosition() const { return _pressPosition; }
    // False while the current (or last) press came from a key or a controller button.
    [[nodiscard]] bool pressHasPosition() const { return _pressHasPosition; }
    [[nodiscard]] bool KeyDown(KeyCode key) const;
    [[nodiscard]] const std::string& text() const { return _text; }  // typed this frame
    [[nodiscard]] bool hasQueuedEvents() const { return !_queue.empty(); }

    // Something drawn over the game (an ad) took this frame's press: from now until the finger
    // lifts, game code and the UI see neither the press, nor a held pointer, nor its release.
    void SwallowPress() { _down = _held = _up = false; }
    // Something drawn over the game took this frame's keys and typed text: game code sees none of
    // them, but the window's own keys (F11, F12) stay.
    void SwallowKeys();

private:
    struct QueuedEvent {
        enum class Type { Down, Move, Up, PointerlessDown, PointerlessUp, Key, Text } type;
        glm::vec2 position{};
        KeyCode key = KeyCode::Other;
        std::string text;
    };
    std::deque<QueuedEvent> _queue;
    bool _down = false, _held = false, _up = false;
    glm::vec2 _position{kReferenceWidth / 2, kReferenceHeight / 2};
    glm::vec2 _delta{0.f};
    glm::vec2 _pressPosition{0.f};
    bool _pressHasPosition = true;
    std::vector<KeyCode> _keys;
    std::string _text;
};
