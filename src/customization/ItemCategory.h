#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "customization/ItemButton.h"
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
// (appended, so the stored list numbers of the old ones stay), its art (KitArt's item table and
// where CharacterArt wears it), its prices in the content and its key names in SavedKeys.
// Where a category's objects live: every holder (a character of either screen, the ball, the kit
// screen, the skin shops, the item selector) keeps a slot per category (`held`, `screenHeld`,
// `lists`); a row's member pointers name the holder's own field instead where the first five
// categories have one (`Player::Shirt`, `SkinShop::shirtbuttons`, ...), which the scene's tests
// and handlers use by name. A row that names none lives in the slot; the resolvers (`Part` and
// `On` below, the screens' `SlotsOf` and `ListsOf`) pick one or the other, so no code asks which.
// Keys: `wornKey` and `ownedStem` are the kit screen's plain keys (the equipped id; the owned
// flag stem + id); `shopOwned` and `shopMark` the skin shops' game keys (nullptr: not sold
// there). The names are the stored ones and never change.
struct ItemCategory {
    enum class Kind { Character, Shirt, Short, Shoe, Ball };
    static constexpr size_t kCount = 5;  // the kinds above; the table holds one row each
    // Who holds a category's items: the team (the characters themselves), each character (the
    // kit) or the shop once for all (the ball).
    enum class Holder { Team, Character, Shop };

    [[nodiscard]] static constexpr size_t Index(Kind kind) { return static_cast<size_t>(kind); }

    // A holder's part of a category: its own field when the row names one, else the holder's
    // slot for the category. Const with a const holder.
    template <class O, class T, class Field>
    [[nodiscard]] static T& Part(O& holder, Field field, T& slot) {
        return field ? holder.*field : slot;
    }

    // What a character or the ball holds of a category: the material its items' textures go on
    // and a texture per item, or a model per item and the one worn; the prices and the footer
    // its tab shows. Parts a category does not use stay empty.
    struct Held {
        std::shared_ptr<Material> material;
        std::vector<std::shared_ptr<Texture>> textures;
        std::vector<Ref<SceneObject>> models;
        Ref<SceneObject> worn;
        std::vector<int32_t> prices;
        Ref<SceneObject> footer;
    };
    using HeldSlots = std::array<Held, kCount>;
    // How an item of the category is worn on a holder of type Owner (which has `HeldSlots held`):
    // a texture from `textures` put on `material`, or one model of `models` shown (and kept in
    // `worn`). A pointer names the holder's own field for that part; nullptr: the holder's slot.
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
    // the price label, the top tab that leads to it and its tab on the kit bar (there is one
    // when the row names `barTab`). Held in Character_BallCustomization::screenHeld; the row's
    // pointers name its own fields instead.
    struct ScreenHeld {
        Ref<SceneObject> list, buy;
        Ref<Text> price;
        Ref<SceneObject> tab, barTab;
    };
    struct ScreenSlots {
        Ref<SceneObject> Character_BallCustomization::*list = nullptr;
        Ref<SceneObject> Character_BallCustomization::*buy = nullptr;
        Ref<Text> Character_BallCustomization::*price = nullptr;
        Ref<SceneObject> Character_BallCustomization::*tab = nullptr;
        Ref<SceneObject> Character_BallCustomization::*barTab = nullptr;
    };
    // The skin shops' list of the category: its item buttons and the object holding them (held
    // in SkinShop::lists unless named), the word their warnings use and the log line of a
    // purchase refused for want of cash.
    struct ShopHeld {
        std::vector<ItemButton> buttons;
        Ref<SceneObject> parent;
    };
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
    // The list a locker tab or an item selector tab of the category opens: the named field, or
    // (nullptr) the locker's skin shop list and the selector's slot (MainMenuManager::lists).
    Ref<SceneObject> Customize::*lockerList = nullptr;
    Ref<SceneObject> MainMenuManager::*selectorList = nullptr;

    [[nodiscard]] static std::span<const ItemCategory> All();
    [[nodiscard]] static const ItemCategory& Of(Kind kind);
    // The categories the skin shops sell, in list order; a list's number (1 up) is what the style
    // shop stores as its last list.
    [[nodiscard]] static std::span<const ItemCategory> Sold();
    [[nodiscard]] int listNumber() const;

    // The parts of category `kind` on a holder with `HeldSlots held`, as references: the fields
    // the look names, else the holder's slot. Const references with a const holder.
    template <class O>
    struct HeldParts {
        template <class T>
        using R = std::conditional_t<std::is_const_v<O>, const T&, T&>;
        R<std::shared_ptr<Material>> material;
        R<std::vector<std::shared_ptr<Texture>>> textures;
        R<std::vector<Ref<SceneObject>>> models;
        R<Ref<SceneObject>> worn;
        R<std::vector<int32_t>> prices;
        R<Ref<SceneObject>> footer;
    };
    template <class O, class Owner>
    [[nodiscard]] static HeldParts<O> On(O& h, const Look<Owner>& l, Kind kind) {
        auto& slot = h.held[Index(kind)];
        return {Part(h, l.material, slot.material), Part(h, l.textures, slot.textures),
                Part(h, l.models, slot.models),     Part(h, l.worn, slot.worn),
                Part(h, l.prices, slot.prices),     Part(h, l.footer, slot.footer)};
    }
};
