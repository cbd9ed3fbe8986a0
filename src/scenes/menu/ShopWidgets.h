#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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
    // Where tab i of a row of n sits: `step` apart (`gap` of it between two tabs), or closer so
    // that all n fit in `room`; the x of its left edge from the row's start, and its width.
    struct Place {
        float x, width;
    };
    [[nodiscard]] static Place Spread(int i, int n, float room, float step, float gap);
    // How many categories of the table the row's tabs show (`shows` of each says).
    template <class Pred>
    [[nodiscard]] static int CountOf(std::span<const ItemCategory> rows, Pred shows) {
        return static_cast<int>(std::count_if(rows.begin(), rows.end(), shows));
    }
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
    // The swatch an item button of a category shows: the part of the item's texture KitArt's item
    // table names (a shirt's front panel, one leg of the shorts, a stretch of a ball skin across
    // its seams), cut once per process for each name and item and shared by every shop built
    // after; nullptr for a category whose art is no texture (names, shoe colours).
    [[nodiscard]] static std::shared_ptr<Sprite> SwatchOf(ItemCategory::Kind kind, const std::string& name,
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
