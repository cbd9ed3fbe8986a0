#include <gtest/gtest.h>

#include <set>
#include <string>

#include "customization/ItemCategory.h"

namespace {
using K = ItemCategory::Kind;

// What a save holds of each category: these names and numbers are stored and never change.
struct Stored {
    K kind;
    const char* worn;
    const char* owned;
    const char* shopOwned;  // nullptr: not sold in the skin shops
    const char* shopMark;
    int listNumber;  // the style shop's "IconSelected"
    int lockerTab;
};
const Stored kStored[] = {
    {K::Character, "PlayerNo", "PlayerNo", nullptr, nullptr, 0, 5},
    {K::Shirt, "ShirtNo", "ShirtNoAd", "Shirt", "ShirtSelected", 1, 1},
    {K::Short, "ShortNo", "ShortNoAd", "Short", "ShortSelected", 2, 2},
    {K::Shoe, "ShoeNo", "ShoeNoAd", "Shoe", "ShoeSelected", 3, 3},
    {K::Ball, "BallNo", "BallNo", "Ball", "BallSelected", 4, 4},
};
}  // namespace

TEST(ItemCategoryTest, EachCategoryKeepsItsStoredKeysAndNumbers) {
    ASSERT_EQ(ItemCategory::All().size(), ItemCategory::kCount);
    for (const Stored& s : kStored) {
        const ItemCategory& c = ItemCategory::Of(s.kind);
        SCOPED_TRACE(c.word);
        EXPECT_EQ(c.kind, s.kind);
        EXPECT_EQ(c.wornKey, s.worn);
        EXPECT_EQ(c.ownedStem, s.owned);
        EXPECT_EQ(c.shopOwned ? *c.shopOwned : std::string("-"), s.shopOwned ? s.shopOwned : "-");
        EXPECT_EQ(c.shopMark ? *c.shopMark : std::string("-"), s.shopMark ? s.shopMark : "-");
        EXPECT_EQ(c.listNumber(), s.listNumber);
        EXPECT_EQ(c.lockerTab, s.lockerTab);
    }
}

TEST(ItemCategoryTest, SoldListsAreThoseWithShopKeysAndNamesAreUnique) {
    std::set<std::string> words, lockerTabs;
    for (const ItemCategory& c : ItemCategory::All()) {
        EXPECT_TRUE(words.insert(c.word).second) << c.word;
        EXPECT_TRUE(lockerTabs.insert(std::to_string(c.lockerTab)).second) << c.word;
        // The locker's tab 0 is its kit tab: no category may claim it.
        EXPECT_GT(c.lockerTab, 0) << c.word;
        // A kit category sits on the kit bar under its top tab.
        EXPECT_EQ(c.kit, c.barTab != nullptr) << c.word;
    }
    for (const ItemCategory& c : ItemCategory::Sold()) {
        EXPECT_NE(c.shopOwned, nullptr) << c.word;
        EXPECT_NE(c.shopMark, nullptr) << c.word;
    }
    EXPECT_EQ(ItemCategory::Sold().size() + 1, ItemCategory::All().size());
}
