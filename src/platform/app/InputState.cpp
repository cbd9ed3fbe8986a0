#include "platform/app/InputState.h"

#include <algorithm>

void InputState::QueuePointerDown(glm::vec2 p) {
    _queue.push_back({QueuedEvent::Type::Down, p, KeyCode::Other, {}});
}
void InputState::QueuePointerMove(glm::vec2 p) {
    _queue.push_back({QueuedEvent::Type::Move, p, KeyCode::Other, {}});
}
void InputState::QueuePointerUp(glm::vec2 p) {
    _queue.push_back({QueuedEvent::Type::Up, p, KeyCode::Other, {}});
}
void InputState::QueuePointerlessPress() {
    _queue.push_back({QueuedEvent::Type::PointerlessDown, {}, KeyCode::Other, {}});
    _queue.push_back({QueuedEvent::Type::PointerlessUp, {}, KeyCode::Other, {}});
}
void InputState::QueueKeyDown(KeyCode key) {
    _queue.push_back({QueuedEvent::Type::Key, {}, key, {}});
}
void InputState::QueueText(std::string text) {
    _queue.push_back({QueuedEvent::Type::Text, {}, KeyCode::Other, std::move(text)});
}

void InputState::BeginFrame() {
    _down = _up = false;
    _keys.clear();
    _text.clear();
    const glm::vec2 start = _position;
    // A press and its release queued for the same frame are split over two frames, so game
    // code always sees a held pointer between them.
    while (!_queue.empty()) {
        QueuedEvent& e = _queue.front();
        using T = QueuedEvent::Type;
        const bool up = e.type == T::Up || e.type == T::PointerlessUp;
        const bool down = e.type == T::Down || e.type == T::PointerlessDown;
        if (up && _down) break;
        if (down && (_up || _down)) break;
        switch (e.type) {
            case T::Down:
                _position = e.position;
                _pressPosition = e.position;
                _pressHasPosition = true;
                _down = true;
                _held = true;
                break;
            case T::PointerlessDown:
                // A key pressed while the pointer is held adds nothing: there is one pointer.
                if (_held) break;
                _pressHasPosition = false;
                _down = true;
                _held = true;
                break;
            case T::Move:
                _position = e.position;
                break;
            case T::Up:
                // A button's release does not end a press made by a key.
                _position = e.position;
                if (_pressHasPosition) {
                    _up = _held;
                    _held = false;
                }
                break;
            case T::PointerlessUp:
                // Only a pointerless press is released by its own release.
                if (_held && !_pressHasPosition) {
                    _up = true;
                    _held = false;
                }
                break;
            case T::Key:
                _keys.push_back(e.key);
                break;
            case T::Text:
                _text += e.text;
                break;
        }
        _queue.pop_front();
    }
    _delta = _position - start;
}

bool InputState::KeyDown(KeyCode key) const {
    return std::find(_keys.begin(), _keys.end(), key) != _keys.end();
}

void InputState::SwallowKeys() {
    std::erase_if(_keys, [](KeyCode k) { return k != KeyCode::F11 && k != KeyCode::F12; });
    _text.clear();
}
