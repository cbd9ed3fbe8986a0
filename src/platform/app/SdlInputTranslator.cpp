#include "platform/app/SdlInputTranslator.h"

namespace {
glm::vec2 ToReference(int x, int y, const Letterbox& box, glm::vec2 windowToDrawable) {
    return box.ToReference(glm::vec2(static_cast<float>(x), static_cast<float>(y)) * windowToDrawable);
}

KeyCode ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        default:
            return KeyCode::Other;
    }
}
}  // namespace

SdlInputTranslator::WindowChange SdlInputTranslator::Translate(const SDL_Event& e, const Letterbox& box,
                                                               glm::vec2 windowToDrawable,
                                                               InputState& input) {
    WindowChange change;
    switch (e.type) {
        case SDL_QUIT:
            change.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.QueuePointerDown(ToReference(e.button.x, e.button.y, box, windowToDrawable));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.QueuePointerUp(ToReference(e.button.x, e.button.y, box, windowToDrawable));
            break;
        case SDL_MOUSEMOTION:
            input.QueuePointerMove(ToReference(e.motion.x, e.motion.y, box, windowToDrawable));
            break;
        case SDL_KEYDOWN:
            // Held keys repeat; the game wants one press per press (one back per Escape).
            if (!e.key.repeat) {
                const KeyCode key = ToKey(e.key.keysym.sym);
                if (key != KeyCode::Other) input.QueueKeyDown(key);
            }
            break;
        case SDL_TEXTINPUT:
            input.QueueText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    change.quit = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    change.resized = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    change.minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    change.restored = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return change;
}
