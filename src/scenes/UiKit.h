#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Ref.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiRect.h"

class Animator;
class Button;
class Canvas;
class Image;
class Scene;
class SceneObject;
class Text;

// The widgets every scene builder makes, in the 540x960 layout (y down). Two ways to place a box:
// - anchored: its centre sits `position` away from an anchor point of its parent's rect (the
//   level's HUD and panels, which hold to the screen's edges);
// - by rectangle: a UiRect, its top-left corner and size inside the parent (the menu's panels).
// Labels and pictures let the pointer through; buttons catch it. Colours come from Palette.
// Builders bind a button's click sound only through the kit (see ClickSound); the menu's own
// handlers (CanvasMainMenu, Daily's claims, the level cards) play it themselves.
class UiKit {
public:
    enum class Weight { Regular, Bold };
    static constexpr Weight Regular = Weight::Regular;
    static constexpr Weight Bold = Weight::Bold;
    // When a button's click sound plays. Most of the menu's handlers play it themselves.
    enum class ClickSound {
        ByHandler,  // the handler plays it
        First,      // the kit plays it, then the handler runs
        Last,       // the handler runs, then the kit plays it (heard in the state the handler set)
    };
    // One button of a row, written as a line of a table.
    struct ButtonSpec {
        const char* name;  // unique: scripts and the autoplayer click by it
        const char* caption;
        glm::vec4 colour;  // from Palette
        int fontSize;
        std::function<void()> onClick;
        ClickSound sound = ClickSound::ByHandler;
    };
    // A dimmed whole-screen dialog that catches every press, and the card in its middle.
    struct Dialog {
        SceneObject& root;
        SceneObject& card;
    };

    static Canvas& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder);

    // --- anchored --------------------------------------------------------------------------
    // A box whose centre sits `position` away from the anchor point of its parent's rect.
    static SceneObject& Box(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);
    static Image& Picture(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size, glm::vec4 colour);
    static Text& Label(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, const std::string& text, int fontSize,
                       glm::vec4 colour = glm::vec4(1.f));
    // Its caption (30, bold) keeps 4 pixels clear of the edges; an empty caption is made all the same.
    static Button& MakeButton(SceneObject& parent, const std::string& name, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size, const std::string& caption,
                              glm::vec4 colour);
    // A whole-screen level panel that dims what is behind it and catches every press; starts hidden.
    static SceneObject& Panel(SceneObject& canvas, const std::string& name, const std::string& title);

    // --- by rectangle ----------------------------------------------------------------------
    static SceneObject& Box(SceneObject& parent, const std::string& name, UiRect r);
    // A box that fills its parent.
    static SceneObject& Fill(SceneObject& parent, const std::string& name);
    // Gives `object` a plain coloured face; `catchesPointer` false lets presses through.
    static Image& Paint(SceneObject& object, glm::vec4 colour, bool catchesPointer = true);
    // One of IconArt's pictures in a box; it lets the pointer through.
    static Image& Icon(SceneObject& parent, const std::string& name, UiRect r, const char* picture);
    static Text& Label(SceneObject& parent, const std::string& name, UiRect r, const std::string& text,
                       int size, glm::vec4 colour = glm::vec4(1.f), Weight weight = Regular,
                       TextAnchor anchor = TextAnchor::MiddleCenter);
    // A coloured button; a caption (bold, white, over the whole face) only when `caption` is given.
    static Button& MakeButton(SceneObject& parent, const std::string& name, UiRect r,
                              const std::string& caption, glm::vec4 colour, int fontSize = 26);
    // A menu dialog: `name` dims the screen, `name`Card holds the gold `name`Title on top.
    static Dialog MakeDialog(SceneObject& parent, const std::string& name, UiRect card,
                             const std::string& title);
    // Lays `buttons` out left to right: the first at `first`, each as big, `gap` apart.
    static std::vector<Ref<Button>> Row(SceneObject& parent, UiRect first, float gap,
                                        std::initializer_list<ButtonSpec> buttons);

    // --- on either kind ----------------------------------------------------------------------
    // Binds `onClick` (may be empty) and the click sound as `sound` says, as one listener.
    static void OnClick(Button& button, std::function<void()> onClick, ClickSound sound);
    // A handler that calls `method` on `target` for as long as it lives.
    template <class T>
    static std::function<void()> Call(T& target, void (T::*method)()) {
        return [ref = Ref<T>(target), method] {
            if (T* t = ref.Get()) (t->*method)();
        };
    }
    // Puts a square picture `size` high, centred on the button's height with its left edge `left`
    // from the button's, and moves the caption to the rest of the face: from 4 pixels short of the
    // picture's right edge to `left` - 4 from the button's right edge.
    static void WithIcon(Button& button, const char* picture, float size, float left);
    // The same with the picture as far from the left edge as from the top, plus 4 pixels.
    static void WithIcon(Button& button, const char* picture, float size);
    // Makes a button's face one of IconArt's pictures, in its own colours.
    static void PictureFace(Button& button, const std::string& name, const char* picture);
    // A pop-in on `object`, held off until its animator is enabled: it grows from nothing to full
    // size over `seconds`, with a slight overshoot.
    static Animator& PopIn(SceneObject& object, float seconds);
};
