/*
 * Checks how the shop section of the game's JSON becomes a ShopContent, and which sections are
 * refused. The shipped file is tested for having enough varied and costly goods. The other tests
 * start from GoodShop, a small valid document: one reads it unchanged, the rest spoil one thing in
 * a new copy and look for the field's path in the error. Since the starting document is accepted,
 * a refusal can be put down to that one change.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenes/GameContent.h"
#include "scenes/ShopContent.h"

namespace {
// Cases below rely on its shape: two characters, so 1 is the highest valid character index, and
// one selector item to copy. Every price list starts with the free item 0. Changing any of this
// can alter what a case proves.
nlohmann::json GoodShop() {
    return nlohmann::json::parse(R"({"shop": {
      "characters": [
        {"name": "A", "price": 0, "skin": "#dea37d", "hair": "#21170f", "hairStyle": "crop",
         "shirts": [0, 10], "shorts": [0], "shoes": [0, 5]},
        {"name": "B", "price": 50, "skin": "#8c5c3d", "hair": "#000000", "hairStyle": "afro", "height": 1.05,
         "shirts": [0], "shorts": [0, 7], "shoes": [0]}
      ],
      "balls": [0, 20],
      "selector": [{"name": "Rookie", "character": 1, "shirt": 2, "price": 0, "ads": 0, "shoesPrice": 10}]
    }})");
}
}  // namespace

TEST(ShopContent, TheShippedShopSellsEnoughToPlayFor) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const ShopContent& shop = content->shop();
    ASSERT_GE(shop.characters.size(), 4u);
    // Two characters count as alike when red of skin, red of hair, hair style and width all match.
    // A difference in height or in another colour channel alone would not tell them apart here.
    std::set<std::tuple<float, float, int, float>> looks;
    int32_t dearest = 0;
    for (const auto& c : shop.characters) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.shirts.size(), 6u);
        EXPECT_GE(c.shorts.size(), 6u);
        EXPECT_GE(c.shoes.size(), 4u);
        looks.insert({c.look.skin.r, c.look.hair.r, static_cast<int>(c.look.hairStyle), c.look.width});
        // Only the last price of each list is compared, so a dearer item placed earlier would go
        // unnoticed.
        for (const auto* list : {&c.shirts, &c.shorts, &c.shoes}) dearest = std::max(dearest, list->back());
        dearest = std::max(dearest, c.price);
    }
    EXPECT_EQ(looks.size(), shop.characters.size()) << "every character looks different";
    EXPECT_GE(shop.balls.size(), 6u);
    // A win pays 100: the dearer items take a few rounds.
    EXPECT_GE(dearest, 500);
    EXPECT_FALSE(shop.selector.empty());
}

TEST(ShopContent, ReadsLooksAndPrices) {
    std::string error;
    const auto shop = ShopContent::Read(GoodShop(), error);
    ASSERT_TRUE(shop) << error;
    ASSERT_EQ(shop->characters.size(), 2u);
    EXPECT_EQ(shop->characters[1].price, 50);
    EXPECT_EQ(shop->characters[1].look.hairStyle, CharacterArt::Hair::Afro);
    EXPECT_FLOAT_EQ(shop->characters[1].look.height, 1.05f);
    // Colours are read as two hex digits a channel and scaled to 0..1: the "de" of "#dea37d" is
    // 222, giving 222 / 255, about 0.87.
    EXPECT_FLOAT_EQ(shop->characters[0].look.skin.r, 0xde / 255.f);
    EXPECT_EQ(shop->characters[0].shoes, (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(shop->balls, (std::vector<int32_t>{0, 20}));
    EXPECT_EQ(shop->selector[0].character, 1);
    // A document with no shop section is not an error: it reads as an empty shop.
    EXPECT_TRUE(ShopContent::Read(nlohmann::json::object(), error)->empty());
}

TEST(ShopContent, BadValuesAreRefusedNamingTheField) {
    // The pointer says where in GoodShop the value goes, counting from 0. For example, character 2
    // is refused because the two characters are 0 and 1.
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* says;
    };
    const Case cases[] = {
        {"/shop/characters/1/shirts/1", -5, "shop.characters[1].shirts[1]"},
        {"/shop/characters/0/shirts/0", 10, "shop.characters[0].shirts[0]: expected 0"},
        {"/shop/characters/0/shoes", nlohmann::json::array({0, 1, 2, 3, 4}), "shop.characters[0].shoes"},
        {"/shop/characters/1/skin", "brown", "shop.characters[1].skin"},
        {"/shop/characters/1/hairStyle", "bob", "shop.characters[1].hairStyle"},
        {"/shop/characters/1/height", 3, "shop.characters[1].height"},
        {"/shop/characters/0/price", 100, "shop.characters[0].price: expected 0"},
        {"/shop/characters/1/name", "B 2", "shop.characters[1].name"},
        {"/shop/balls", nlohmann::json::array(), "shop.balls"},
        {"/shop/selector/0/character", 2, "shop.selector[0].character"},
        {"/shop/selector/0/ads", 1.5, "shop.selector[0].ads"},
        {"/shop/extra", 1, "shop.extra: unknown field"},
        {"/shop/characters", nlohmann::json::array(), "shop.characters: expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json doc = GoodShop();
        // Assigning through a pointer also creates what is not there yet. Character 1 has the
        // single shirt price 0, so writing -5 at shirts/1 makes the list [0, -5], and shop/extra
        // becomes a new key.
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_FALSE(ShopContent::Read(doc, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    nlohmann::json doc = GoodShop();
    // An exact copy of the first item repeats its name, which is refused with a message of its
    // own.
    doc["shop"]["selector"].push_back(doc["shop"]["selector"][0]);
    std::string error;
    EXPECT_FALSE(ShopContent::Read(doc, error));
    EXPECT_NE(error.find("twice"), std::string::npos) << error;
}

// An item's name is also the stem of its saved keys (name, name + "Pressed", name + "ads"): a name
// whose keys are the game's own, or another item's, would share their values.
TEST(ShopContent, SelectorNamesThatShareSavedKeysAreRefusedNamingTheField) {
    // Names are added to the selector in this order, and the later item of a clashing pair is the
    // one reported. "Rookie" makes the key "RookiePressed", which the second item's bare name
    // makes too. With "Proads" and "Pro" the clash runs the other way: "Pro" + "ads" gives the
    // first item's bare name.
    struct Case {
        std::vector<const char*> names;
        const char* says;
    };
    const Case cases[] = {
        {{"LastDay"},
         "shop.selector[0].name: expected a name whose saved keys are not the game's own, got "
         "\"LastDay\""},
        {{"Sound"}, "shop.selector[0].name"},
        {{"PlayerNo3"}, "its key \"PlayerNo3\" is one"},
        {{"Rookie", "RookiePressed"},
         "shop.selector[1].name: expected a name whose saved keys no other item "
         "makes, got \"RookiePressed\" (its key \"RookiePressed\" is also made "
         "by shop.selector[0])"},
        {{"Proads", "Pro"}, "shop.selector[1].name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.back());
        nlohmann::json doc = GoodShop();
        // A copy, not a reference, since the next line empties the list it comes from. Items built
        // from it differ in name alone, so nothing else can cause the refusal.
        const nlohmann::json item = doc["shop"]["selector"][0];
        doc["shop"]["selector"] = nlohmann::json::array();
        for (const char* name : c.names) {
            doc["shop"]["selector"].push_back(item);
            doc["shop"]["selector"].back()["name"] = name;
        }
        std::string error;
        EXPECT_FALSE(ShopContent::Read(doc, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}
