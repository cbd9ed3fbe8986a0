/*
 * Builds raw SDL events by hand, runs them through the translator into an input state and checks
 * what the game reads in the next frame. Small factory functions fill in the events, and a feeder
 * owns the translator and the input state, so a pointer followed across several steps keeps its
 * history while a new feeder starts from nothing. Translation only queues input; a frame has to
 * begin before the pointer or key state shows it. Positions are checked in reference layout units,
 * after the window scale and the bars have been taken out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/SdlInputTranslator.h"

namespace {

// A 1080x1920 window: twice the reference layout, no bars. A point at window (270, 480) is
// reference (135, 240).
constexpr glm::vec2 kWindow{1080.f, 1920.f};
constexpr glm::vec2 kReferencePoint{135.f, 240.f};

// SDL_Event is a union, and the motion and button members lay out their fields differently, so the
// coordinates must be written through the member that matches the type. Any type other than motion
// is filled in as a left button event. The default `which` of 0 stands for an ordinary mouse;
// passing SDL_TOUCH_MOUSEID marks the event as SDL's mouse copy of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, not as pixels. In the 1080x1920 window
// 0.25, 0.25 is pixel (270, 480), the same spot the mouse events name directly.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero `repeat` marks a key press that the keyboard generated because the key is being held,
// which the translator treats differently from a first press.
SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Pad(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

struct Frame {
    bool down, held, up;
    glm::vec2 position;
};

// Feeds events to a fresh translator and input, and records what each frame then shows.
class Feed {
public:
    explicit Feed(glm::vec2 window = kWindow) {
        translator.SetView(Letterbox::Fit(int(window.x), int(window.y)), window, {1.f, 1.f});
    }
    // The events are all translated before BeginFrame, and the pointer is read after it, because
    // queued input only shows once a frame has begun. One call is therefore one frame, however
    // many events it is given; an empty list would give a frame with no new input.
    Frame Step(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) translator.Translate(e, input);
        input.BeginFrame();
        return {input.pointerDown(), input.pointerHeld(), input.pointerUp(), input.pointerPosition()};
    }
    SdlInputTranslator translator;
    InputState input;
};

TEST(SdlInputTranslator, MouseAndFirstFingerAreTheSamePointerMappedThroughTheLetterbox) {
    struct Case {
        const char* name;
        SDL_Event down, move, up;
    };
    const Case cases[] = {
        {"mouse", Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), Mouse(SDL_MOUSEMOTION, 280, 480),
         Mouse(SDL_MOUSEBUTTONUP, 280, 480)},
        {"finger", Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), Finger(SDL_FINGERMOTION, 7, 280.f / 1080, 0.25f),
         Finger(SDL_FINGERUP, 7, 280.f / 1080, 0.25f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Feed feed;
        const Frame pressed = feed.Step({c.down});
        EXPECT_TRUE(pressed.down && pressed.held);
        EXPECT_EQ(pressed.position, kReferencePoint);
        EXPECT_TRUE(feed.input.pressHasPosition());
        // The pointer moves 10 window pixels, from 270 to 280. The window is twice the layout, so
        // that is 5 reference units. The finger case reaches the same pixel by dividing 280 by the
        // width of 1080.
        const Frame moved = feed.Step({c.move});
        EXPECT_TRUE(moved.held && !moved.down);
        EXPECT_EQ(moved.position, kReferencePoint + glm::vec2(5.f, 0.f));
        const Frame released = feed.Step({c.up});
        EXPECT_TRUE(released.up && !released.held);
    }
}

TEST(SdlInputTranslator, ATouchIsSeenOnceAndOnlyItsFirstFingerPoints) {
    Feed feed;
    // SDL also reports the touch as a mouse press of its own: that copy is dropped.
    Frame f = feed.Step({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f),
                         Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID),
                         Mouse(SDL_MOUSEMOTION, 900, 900, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(f.down);
    // The frame alone could hide a duplicate press, so the queue is checked as well: a mouse copy
    // that got through and waited for a later frame would still be in it.
    EXPECT_FALSE(feed.input.hasQueuedEvents());
    // A second finger neither moves the pointer nor lifts it.
    f = feed.Step({Finger(SDL_FINGERDOWN, 2, 0.75f, 0.75f), Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f),
                   Finger(SDL_FINGERUP, 2, 0.8f, 0.8f)});
    EXPECT_TRUE(f.held && !f.down && !f.up);
    EXPECT_EQ(f.position, kReferencePoint);
    // The finger's own lift ends the press. The mouse copy that arrives with it carries the touch
    // id and is dropped like the earlier ones.
    f = feed.Step(
        {Finger(SDL_FINGERUP, 1, 0.25f, 0.25f), Mouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(f.up);
    // Once the first finger lifted, the next one down is the pointer.
    f = feed.Step({Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)});
    EXPECT_TRUE(f.down);
    // Half of 1080x1920 is pixel (540, 960), and halving again for the window scale gives (270,
    // 480). The finger has the id that was ignored before, so being ignored once does not bar an
    // id from pointing later.
    EXPECT_EQ(f.position, glm::vec2(270.f, 480.f));
}

TEST(SdlInputTranslator, AFingerInAWideWindowLandsInsideTheBars) {
    // 1920x960: the layout is 540 wide in the middle, bars of 690 on each side.
    Feed feed({1920.f, 960.f});
    // The window is as high as the layout, so the scale is 1 and only the bar has to be taken off:
    // pixel x is 690 + 135 = 825, less 690 leaves 135, and y is 240 unchanged. Dividing by 1920
    // and 960 turns the pixels into the fractions that a finger event carries.
    const Frame f = feed.Step({Finger(SDL_FINGERDOWN, 1, (690.f + 135.f) / 1920.f, 240.f / 960.f)});
    EXPECT_EQ(f.position, kReferencePoint);
}

TEST(SdlInputTranslator, KeysAndControllerButtonsBecomeTheGameKeys) {
    struct Case {
        const char* name;
        SDL_Event event;
        KeyCode key;
    };
    const Case cases[] = {
        {"Space", Key(SDLK_SPACE), KeyCode::Space},
        {"Enter", Key(SDLK_RETURN), KeyCode::Return},
        {"keypad Enter", Key(SDLK_KP_ENTER), KeyCode::Return},
        {"Escape", Key(SDLK_ESCAPE), KeyCode::Escape},
        {"Tab", Key(SDLK_TAB), KeyCode::Tab},
        {"Shift+Tab", Key(SDLK_TAB, KMOD_LSHIFT), KeyCode::BackTab},
        {"Up", Key(SDLK_UP), KeyCode::Up},
        {"Down", Key(SDLK_DOWN), KeyCode::Down},
        {"F11", Key(SDLK_F11), KeyCode::F11},
        {"pad A", Pad(SDL_CONTROLLER_BUTTON_A), KeyCode::Return},
        {"pad B", Pad(SDL_CONTROLLER_BUTTON_B), KeyCode::Escape},
        {"pad left", Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT), KeyCode::Left},
        {"pad right", Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), KeyCode::Right},
        {"pad up", Pad(SDL_CONTROLLER_BUTTON_DPAD_UP), KeyCode::Up},
        {"pad down", Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN), KeyCode::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new feeder for each case keeps a key pressed by an earlier row from satisfying this
        // one, which matters because several rows share a game key, such as Enter, keypad Enter
        // and pad A.
        Feed feed;
        feed.Step({c.event});
        EXPECT_TRUE(feed.input.KeyDown(c.key));
        EXPECT_FALSE(feed.input.pointerDown()) << "a key is no press by itself";
    }
    // Held keys repeat; those repeats and the buttons the game does not use are dropped.
    Feed feed;
    // These events go straight to the translator, not through Step, so that no frame begins and
    // the queue can be inspected while it would still hold anything that was let through.
    for (const SDL_Event& e : {Key(SDLK_SPACE, KMOD_NONE, 1), Key(SDLK_a), Pad(SDL_CONTROLLER_BUTTON_X)})
        feed.translator.Translate(e, feed.input);
    EXPECT_FALSE(feed.input.hasQueuedEvents());
}

}  // namespace
