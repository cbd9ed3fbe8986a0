#pragma once

#include <cstddef>
#include <span>
#include <string>

// The shop's item categories, one row each: what the kit and ball screen, the two skin shops,
// the worn-item marks and the menu's built-in player know of a category. Everything that lists
// or names the categories reads this table; a new category is a new row (appended, so the
// stored list numbers of the old ones stay), its lists on the characters or the ball, and its
// prices in the content.
// Keys: `wornKey` and `ownedStem` are the kit screen's plain keys (the equipped id; the owned
// flag stem + id); `shopOwned` and `shopMark` the skin shops' game keys (nullptr: not sold
// there). The names are the stored ones and never change.
struct ItemCategory {
    enum class Kind { Character, Shirt, Short, Shoe, Ball };
    static constexpr size_t kCount = 5;  // the kinds above; the table holds one row each
    // What an item button shows: the character's name, a swatch of the item's texture, or for
    // shoes the colour and the cut's name.
    enum class Face { Name, ShirtSwatch, ShortsSwatch, BallSwatch, ShoeColour };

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

    [[nodiscard]] static std::span<const ItemCategory> All();
    [[nodiscard]] static const ItemCategory& Of(Kind kind);
    // The categories the skin shops sell, in list order; a list's number (1 up) is what the style
    // shop stores as its last list.
    [[nodiscard]] static std::span<const ItemCategory> Sold();
    [[nodiscard]] int listNumber() const;
};
