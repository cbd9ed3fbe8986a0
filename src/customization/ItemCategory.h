#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

class Character_BallCustomization;
class Customize;
class MainMenuManager;
class Material;
class SceneObject;
class SkinShop;
class Text;
class Texture;
struct Ball;
struct Character;
struct ItemButton;
struct Player;

// The prices the content gives a category: a list per character (the kit) or one for the shop.
// The content's characters and its shop section are made of these, so a category's list is
// reached through its row.
struct KitPrices {
    std::vector<int32_t> shirts, shorts, shoes;
};
struct ShopPrices {
    std::vector<int32_t> balls;
};

// The shop's item categories, one row each: what the kit and ball screen, the two skin shops,
// the worn-item marks, the content reader and the menu's built-in player know of a category.
// Everything that lists or names the categories reads this table; a new category is a new row
// (appended, so the stored list numbers of the old ones stay), its lists on the characters or the
// ball (reached through the row's member pointers), and its prices in the content.
// Keys: `wornKey` and `ownedStem` are the kit screen's plain keys (the equipped id; the owned
// flag stem + id); `shopOwned` and `shopMark` the skin shops' game keys (nullptr: not sold
// there). The names are the stored ones and never change.
struct ItemCategory {
    enum class Kind { Character, Shirt, Short, Shoe, Ball };
    static constexpr size_t kCount = 5;  // the kinds above; the table holds one row each
    // What an item button shows: the character's name, a swatch of the item's texture, or for
    // shoes the colour and the cut's name.
    enum class Face { Name, ShirtSwatch, ShortsSwatch, BallSwatch, ShoeColour };
    // Who holds a category's items: the team (the characters themselves), each character (the
    // kit) or the shop once for all (the ball).
    enum class Holder { Team, Character, Shop };

    // How an item of the category is worn on its holder: a texture from `textures` put on
    // `material`, or one model of `models` shown (and kept in `worn`); with its price list and
    // the footer its tab shows. Unused pointers stay nullptr.
    template <class Owner>
    struct Look {
        std::shared_ptr<Material> Owner::*material = nullptr;
        std::vector<std::shared_ptr<Texture>> Owner::*textures = nullptr;
        std::vector<Ref<SceneObject>> Owner::*models = nullptr;
        Ref<SceneObject> Owner::*worn = nullptr;
        std::vector<int32_t> Owner::*prices = nullptr;
        Ref<SceneObject> Owner::*footer = nullptr;
    };
    // The kit screen's objects of the category: its row of item buttons, its buy button with
    // the price label, the top tab that leads to it and its tab on the kit bar (or nullptr).
    struct ScreenSlots {
        Ref<SceneObject> Character_BallCustomization::*list;
        Ref<SceneObject> Character_BallCustomization::*buy;
        Ref<Text> Character_BallCustomization::*price;
        Ref<SceneObject> Character_BallCustomization::*tab;
        Ref<SceneObject> Character_BallCustomization::*barTab;
    };
    // The skin shops' list of the category: its item buttons and the object holding them, the
    // word their warnings use and the log line of a purchase refused for want of cash.
    struct ShopSlots {
        std::vector<ItemButton> SkinShop::*buttons = nullptr;
        Ref<SceneObject> SkinShop::*parent = nullptr;
        const char* what = "";
        const char* noCashLog = "";
    };

    Kind kind;
    const char* word;     // names the objects: "<word>Item<i>", "Buy<word>Button", "<word>Price"
    const char* tab;      // the kit screen's tab that opens it ("KitTabButton" for the kit)
    const char* barTab;   // the kit bar's tab under it, or nullptr
    const char* caption;  // the tab's caption on the kit bar and in the skin shops
    const char* header;   // the style shop's header while its list is open
    const std::string& wornKey;
    const std::string& ownedStem;
    const std::string* shopOwned;
    const std::string* shopMark;
    // Part of the kit: owned once for every character, priced and drawn from the equipped
    // character's lists; on the kit bar and the locker's kit tab.
    bool kit;
    Face face;
    // The locker's tab number (KitPanelSwitch; 0 is the kit tab, which opens the first kit list).
    int lockerTab;
    Holder holder;
    // The content: the field holding the category's prices (on each character, or in the shop
    // section) and how many items it may list (as many as the art paints).
    const char* contentField;
    int maxItems;
    std::vector<int32_t> KitPrices::*kitPrices;    // a Character holder's
    std::vector<int32_t> ShopPrices::*shopPrices;  // a Shop holder's
    // The kit screen: its objects, and how an item is worn on a character or on the ball.
    ScreenSlots screen;
    Look<Player> onPlayer;
    Look<Ball> onBall;
    // The footer text of a Shop holder's tab (a character's footers carry the character's name).
    const char* footerText;
    // The skin shops: the list, and how an item is worn on the carousel's character or on the
    // shop's own model (the ball).
    ShopSlots shop;
    Look<Character> onCharacter;
    Look<SkinShop> onShop;
    // The list a locker tab or an item selector tab of the category opens.
    Ref<SceneObject> Customize::*lockerList;
    Ref<SceneObject> MainMenuManager::*selectorList;

    [[nodiscard]] static std::span<const ItemCategory> All();
    [[nodiscard]] static const ItemCategory& Of(Kind kind);
    // The categories the skin shops sell, in list order; a list's number (1 up) is what the style
    // shop stores as its last list.
    [[nodiscard]] static std::span<const ItemCategory> Sold();
    [[nodiscard]] int listNumber() const;
};
