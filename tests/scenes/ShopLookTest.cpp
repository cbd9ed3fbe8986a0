#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/Prefs.h"
#include "scenes/GameContent.h"
#include "scenes/ShopLook.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/KitArt.h"
#include "support/TestWorld.h"

// The kit worn is the stored one only when it is on sale and owned; anything else wears item 0
// and says so once per stored value, however often the kit is put on (every load does it).
TEST(ShopLook, WearsTheStoredKitOnlyWhenOwnedAndOnSaleElseItemZeroWithOneWarningEach) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const ShopContent& shop = content->shop();
    struct Case {
        const char* name;
        int shirt, shorts, ball;
        bool owned;
        int wornShirt, wornShorts, wornBall;
        size_t warnings;
    };
    for (const Case c :
         {Case{"owned", 4, 2, 3, true, 4, 2, 3, 0}, Case{"free item 0", 0, 0, 0, false, 0, 0, 0, 0},
          Case{"not owned", 5, 1, 2, false, 0, 0, 0, 3}, Case{"not on sale", 6, -1, 99, true, 0, 0, 0, 3}}) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Prefs::SetInt("ShirtNo", c.shirt);
        Prefs::SetInt("ShortNo", c.shorts);
        Prefs::SetInt("BallNo", c.ball);
        if (c.owned) {
            Prefs::SetInt("ShirtNoAd" + std::to_string(c.shirt), 1);
            Prefs::SetInt("ShortNoAd" + std::to_string(c.shorts), 1);
            Prefs::SetInt("BallNo" + std::to_string(c.ball), 1);
        }
        for (int load = 0; load < 2; ++load) ShopLook::WearStored(shop);
        for (int ch = 0; ch < static_cast<int>(shop.characters.size()); ++ch) {
            EXPECT_EQ(ShopLook::ShirtMaterial(ch)->mainTexture, KitArt::Shirt(c.wornShirt));
            EXPECT_EQ(ShopLook::ShortsMaterial(ch)->mainTexture, KitArt::Shorts(c.wornShorts));
        }
        EXPECT_EQ(ShopLook::BallMaterial()->mainTexture, BallArt::Skin(c.wornBall));
        EXPECT_EQ(world.log().entries().size(), c.warnings);
        for (const std::string& line : world.log().lines())
            EXPECT_NE(line.find("wearing item 0"), std::string::npos);
    }
}

TEST(ShopLook, EveryCharacterHasItsOwnKitMaterialsSharedByAllItsModels) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const ShopContent& shop = content->shop();
    const CharacterArt::Look a = ShopLook::LookOf(shop, 1), b = ShopLook::LookOf(shop, 1);
    const CharacterArt::Look other = ShopLook::LookOf(shop, 0);
    for (const ItemCategory& c : ItemCategory::All()) {
        SCOPED_TRACE(c.word);
        const size_t k = ItemCategory::Index(c.kind);
        // A kit category worn as a texture has one material per character; the others none.
        EXPECT_EQ(a.kit[k] != nullptr, c.kit && KitArt::Item(c.kind).texture != nullptr);
        EXPECT_EQ(a.kit[k], b.kit[k]);
        if (a.kit[k]) {
            EXPECT_NE(other.kit[k], a.kit[k]);
        }
    }
    EXPECT_EQ(a.kit[ItemCategory::Index(ItemCategory::Kind::Shirt)], ShopLook::ShirtMaterial(1));
    EXPECT_EQ(a.hairStyle, shop.characters[1].look.hairStyle);
    // Outside the shop (or with none), the roster's look for that index.
    EXPECT_EQ(ShopLook::LookOf(ShopContent{}, 2).hairStyle, CharacterArt::RosterLook(2).hairStyle);
}
