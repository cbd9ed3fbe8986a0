#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "customization/ItemCategory.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiKit.h"

class Button;
class ShopContent;
class SceneObject;
struct Sprite;
class Text;
class Texture;

// The shop screens' own widgets, on top of UiKit: tabs with a selected-state marker, price badges,
// item swatches and the not-enough-cash dialogue.
struct ShopWidgets {
    struct CashDialog {
        SceneObject& root;  // hidden until a refused purchase shows it
        Button& ok;         // the caller binds what closing it does
    };
    // A shop screen's full-canvas panel named `name`, hidden: it is built whole before it first
    // opens.
    static SceneObject& Screen(SceneObject& canvas, const std::string& name);
    // A shop screen's gold title across the top, named `name`.
    static Text& Title(SceneObject& panel, const std::string& name, const std::string& text);
    // The dialogue a refused purchase shows: the cash note, `text` and an OK button named `okName`.
    static CashDialog NotEnoughCash(SceneObject& panel, const std::string& name, const std::string& okName,
                                    const std::string& text);
    // A tab button whose first child is its selected-state marker (a gold underline, hidden).
    static Button& Tab(SceneObject& parent, const std::string& name, UiRect r, const std::string& caption,
                       std::function<void()> onClick, int fontSize = 22);
    // A price badge: the cash note and the price label (returned) on a dark pill named `name`Badge.
    static Text& PriceBadge(SceneObject& parent, const std::string& name, UiRect r);
    // A handler that calls `method` with `arg` on `target` for as long as it lives (an item
    // button passing its id).
    template <class T>
    static std::function<void()> CallWith(T& target, void (T::*method)(int), int arg) {
        return [ref = Ref<T>(target), method, arg] {
            if (T* t = ref.Get()) (t->*method)(arg);
        };
    }
    // What an item button shows of a shirt (its front panel), a pair of shorts (one leg) or a
    // ball skin (a stretch across its seams); cut once per process for each name and item and
    // shared by every shop built after.
    [[nodiscard]] static std::shared_ptr<Sprite> ShirtSwatch(const std::string& name, int id);
    [[nodiscard]] static std::shared_ptr<Sprite> ShortsSwatch(const std::string& name, int id);
    [[nodiscard]] static std::shared_ptr<Sprite> BallSwatch(const std::string& name, int id);
    // The swatch an item button of a category shows (the three above), or nullptr for a face
    // that is no swatch (names, shoe colours).
    [[nodiscard]] static std::shared_ptr<Sprite> SwatchOf(ItemCategory::Face face, const std::string& name,
                                                          int id);
    // The prices of a category's items in the content: the characters', the ball skins', and the
    // kit's from the first character's lists (a content file without a shop sells nothing).
    [[nodiscard]] static std::vector<int32_t> PricesOf(const ShopContent& shop, ItemCategory::Kind kind);

private:
    // A swatch of part of a texture (u, v from the bottom-left, as meshes map it), kept by its
    // parameters; CutSwatch makes it.
    [[nodiscard]] static std::shared_ptr<Sprite> Swatch(const std::string& name,
                                                        const std::shared_ptr<Texture>& texture,
                                                        glm::vec2 uvMin, glm::vec2 uvMax, int width,
                                                        int height);
    static std::shared_ptr<Sprite> CutSwatch(const std::string& name, const Texture& texture, glm::vec2 uvMin,
                                             glm::vec2 uvMax, int width, int height);
};
