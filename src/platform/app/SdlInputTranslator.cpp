/*
 * Turns SDL events into queued InputState events and a WindowChange for the caller. Mouse and
 * touch both become one pointer, whose positions pass from window units through drawable pixels
 * and the letterbox to the reference layout, so SetView has to be kept current as the window
 * changes. Keys and controller buttons share the KeyCode set, and those that map to Other are
 * dropped. The object owns the controllers it opens and closes them on removal or destruction.
 */
#include "platform/app/SdlInputTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace {
KeyCode ToKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        // The Android back button arrives as this key, so it acts like Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            // SDL reports Shift+Tab as Tab with a modifier, so the two are told apart here.
            return (key.mod & KMOD_SHIFT) ? KeyCode::BackTab : KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        default:
            return KeyCode::Other;
    }
}

// Maps buttons onto the keyboard's codes, so a controller reaches the game as key presses: A
// confirms as Return, B goes back as Escape.
KeyCode ToKey(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::Return;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::Down;
        default:
            return KeyCode::Other;
    }
}
}  // namespace

SdlInputTranslator::~SdlInputTranslator() {
    // The controllers are closed before their subsystem shuts down, because the handles are not
    // valid after it.
    for (SDL_GameController* c : _controllers) SDL_GameControllerClose(c);
    if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputTranslator::SetView(const Letterbox& box, glm::vec2 windowSize, glm::vec2 windowToDrawable) {
    _box = box;
    _windowSize = windowSize;
    _windowToDrawable = windowToDrawable;
}

glm::vec2 SdlInputTranslator::FromWindow(float x, float y) const {
    // Mouse positions come in window units, which differ from pixels on high-density displays: at
    // a scale of 2, (100, 50) becomes pixel (200, 100) before the letterbox mapping.
    return _box.ToReference(glm::vec2(x, y) * _windowToDrawable);
}

bool SdlInputTranslator::StartControllers(std::string& error) {
    // SDL counts subsystem starts, so the flag keeps repeated calls to one start, matching the
    // single quit in the destructor. After a failure it stays false and a later call tries again.
    if (!_controllersStarted) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            error = SDL_GetError();
            return false;
        }
        _controllersStarted = true;
    }
    // Picks up controllers that are already plugged in. SDL may also announce the same devices
    // with an added event, which OpenController tolerates.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
    return true;
}

void SdlInputTranslator::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index can shift as devices come and go, while the instance id stays with a device
    // for as long as it is connected, so duplicates are compared by id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* c : _controllers)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) _controllers.push_back(c);
}

// Takes an instance id, not a device index as OpenController does. An id that was never opened,
// such as that of a plain joystick, is ignored.
void SdlInputTranslator::CloseController(SDL_JoystickID id) {
    const auto it = std::find_if(_controllers.begin(), _controllers.end(), [id](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
    });
    if (it == _controllers.end()) return;
    SDL_GameControllerClose(*it);
    _controllers.erase(it);
}

// Game input goes into the queue and takes effect at the next BeginFrame; window events come back
// in the result for the caller to act on. Events that match no case leave both untouched.
SdlInputTranslator::WindowChange SdlInputTranslator::Translate(const SDL_Event& e, InputState& input) {
    WindowChange change;
    const auto isPrimary = [this](const SDL_TouchFingerEvent& f) {
        return _primary && _primary->touch == f.touchId && _primary->finger == f.fingerId;
    };
    // Fingers come normalised to the window (0..1).
    const auto fingerAt = [this](const SDL_TouchFingerEvent& f) {
        // For a window 400 units wide, a touch at x 0.25 becomes 100, the same units as a mouse
        // position.
        return FromWindow(f.x * _windowSize.x, f.y * _windowSize.y);
    };
    switch (e.type) {
        case SDL_QUIT:
            change.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also send a touch as mouse events; those are skipped, since the finger cases
            // already queue the press and it would count twice.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.QueuePointerDown(FromWindow(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.QueuePointerUp(FromWindow(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.QueuePointerMove(FromWindow(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
            // Only the first finger is the pointer; others are ignored until it lifts.
            if (!_primary) {
                _primary = Finger{e.tfinger.touchId, e.tfinger.fingerId};
                input.QueuePointerDown(fingerAt(e.tfinger));
            }
            break;
        case SDL_FINGERMOTION:
            if (isPrimary(e.tfinger)) input.QueuePointerMove(fingerAt(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (isPrimary(e.tfinger)) {
                // Frees the pointer for the next finger that goes down. A second finger already
                // resting on the screen does not take over, as only a finger-down event claims the
                // pointer.
                _primary.reset();
                input.QueuePointerUp(fingerAt(e.tfinger));
            }
            break;
        case SDL_KEYDOWN:
            // Held keys repeat; the game wants one press per press (one back per Escape).
            if (!e.key.repeat) {
                const KeyCode key = ToKey(e.key.keysym);
                // Keys that only produce characters are dropped here; their text arrives
                // separately as SDL_TEXTINPUT.
                if (key != KeyCode::Other) input.QueueKeyDown(key);
            }
            break;
        case SDL_TEXTINPUT:
            input.QueueText(e.text.text);
            break;
        case SDL_CONTROLLERBUTTONDOWN: {
            const KeyCode key = ToKey(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            if (key != KeyCode::Other) input.QueueKeyDown(key);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL puts the device index in this field, but for a removed one
            // the instance id, hence the different parameters of the two methods.
            OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    change.quit = true;
                    break;
                // SDL sends this for size changes made by the program as well as by the user,
                // unlike SDL_WINDOWEVENT_RESIZED.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    change.resized = true;
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    change.moved = true;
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
