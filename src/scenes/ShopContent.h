#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "customization/ItemCategory.h"
#include "scenes/art/CharacterArt.h"

// The "shop" section of content/game.json: the characters with their looks and the prices of
// their kit (a price per shirt, shorts and shoe id; the id is the position, item 0 is free), the
// ball prices, and the item selector's items with their cash price, the rewarded ads that unlock
// them and the price of their shoes.
//   "shop": {
//     "characters": [ { "name": "Jay", "price": 0, "skin": "#dea37d", "hair": "#21170f",
//                       "hairStyle": "crop" | "buzz" | "afro" | "mohawk", "height": 1.0, "width": 1.0,
//                       "shirts": [0, 120, ...], "shorts": [0, ...], "shoes": [0, ...] }, ... ],
//     "balls": [0, 150, ...],
//     "selector": [ { "name": "Rookie", "character": 0, "shirt": 0, "price": 0, "ads": 0,
//                     "shoesPrice": 0 }, ... ]
//   }
// Absent, the shop is empty. Every list holds at most as many items as the art paints, and the
// skin shops' keys join item and character numbers, so both stay below 10. The price lists are
// the item categories': each category's row names its field and its most items, and the reader
// reads every row's list.
class ShopContent : public ShopPrices {
public:
    // A character, with its kit's price lists (shirts, shorts, shoes).
    struct Character : KitPrices {
        std::string name;
        int32_t price = 0;
        CharacterArt::Look look;
    };
    struct SelectorItem {
        std::string name;  // also the stem of its saved keys
        int character = 0;
        int shirt = 0;
        int32_t price = 0;
        int32_t ads = 0;
        int32_t shoesPrice = 0;
    };

    static constexpr int kMaxCharacters = 10;
    static constexpr int32_t kMaxPrice = 1'000'000;
    static constexpr int32_t kMaxAds = 20;

    std::vector<Character> characters;  // the balls' prices are the base's
    std::vector<SelectorItem> selector;

    [[nodiscard]] bool empty() const { return characters.empty(); }

    // Reads the "shop" member of the content document. On a bad value returns nullopt with a
    // message naming the field, e.g. "shop.characters[2].shirts[0] ...".
    static std::optional<ShopContent> Read(const nlohmann::json& document, std::string& error);
};
