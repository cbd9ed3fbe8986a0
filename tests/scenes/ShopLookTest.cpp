/*
 * Checks how stored item numbers become textures on the shared kit and ball materials, and how
 * those materials are handed out per character. WearStored reads the stored numbers and dresses
 * all characters, and LookOf returns a look that carries the character's own shirt and shorts
 * materials.
 */
#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "scenes/GameContent.h"
#include "scenes/ShopLook.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/KitArt.h"
#include "support/TestWorld.h"

TEST(ShopLook, WearsTheStoredKitAndFallsBackToItemZeroForIdsNotOnSale) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const ShopContent& shop = content->shop();
    // The first three numbers are stored, the next three are expected to be worn. In the last case
    // 6, -1 and 99 match no item, so each becomes 0 and something is logged.
    struct Case {
        int shirt, shorts, ball;
        int wornShirt, wornShorts, wornBall;
        bool warns;
    };
    for (const Case c :
         {Case{4, 2, 3, 4, 2, 3, false}, Case{0, 0, 0, 0, 0, 0, false}, Case{6, -1, 99, 0, 0, 0, true}}) {
        SCOPED_TRACE(c.shirt);
        // A new world for each case gives it its own log, so the check at the end sees this case's
        // entries.
        TestWorld world;
        // The numbers have to be stored before WearStored runs, as it reads them then.
        Prefs::SetInt("ShirtNo", c.shirt);
        Prefs::SetInt("ShortNo", c.shorts);
        Prefs::SetInt("BallNo", c.ball);
        ShopLook::WearStored(shop);
        for (int ch = 0; ch < static_cast<int>(shop.characters.size()); ++ch) {
            EXPECT_EQ(ShopLook::ShirtMaterial(ch)->mainTexture, KitArt::Shirt(c.wornShirt));
            EXPECT_EQ(ShopLook::ShortsMaterial(ch)->mainTexture, KitArt::Shorts(c.wornShorts));
        }
        EXPECT_EQ(ShopLook::BallMaterial()->mainTexture, BallArt::Skin(c.wornBall));
        EXPECT_EQ(!world.log().entries().empty(), c.warns);
    }
}

TEST(ShopLook, EveryCharacterHasItsOwnKitMaterialsSharedByAllItsModels) {
    std::string error;
    const auto content = GameContent::Load(GameContent::DefaultFile(), error);
    ASSERT_TRUE(content) << error;
    const ShopContent& shop = content->shop();
    const CharacterArt::Look a = ShopLook::LookOf(shop, 1), b = ShopLook::LookOf(shop, 1);
    // Two looks of one character hold the very same material, so a texture set once shows on both.
    EXPECT_EQ(a.shirt, b.shirt);
    EXPECT_EQ(a.shorts, b.shorts);
    EXPECT_NE(ShopLook::LookOf(shop, 0).shirt, a.shirt);
    EXPECT_EQ(a.hairStyle, shop.characters[1].look.hairStyle);
    // Outside the shop (or with none), the roster's look for that index.
    EXPECT_EQ(ShopLook::LookOf(ShopContent{}, 2).hairStyle, CharacterArt::RosterLook(2).hairStyle);
}
