/*
 * Holds the single table of item categories and the lookups that read it. A row mostly stores
 * member pointers, which say where a holder keeps its part of the category and are applied to a
 * holder object later. A pointer left out of a row is nullptr, which makes ItemCategory::Part fall
 * back to the holder's slot. Row order matters to Sold and listNumber, which work by position, but
 * not to Of, which searches by kind. Since Customization stores a list's position, moving the sold
 * rows would make a saved number open another list.
 */
#include "customization/ItemCategory.h"

#include <array>

#include "core/GameConfiguration.h"
#include "core/GameConstant.h"
#include "customization/Ball.h"
#include "customization/Character.h"
#include "customization/Character_BallCustomization.h"
#include "customization/Customize.h"
#include "customization/MainMenuManager.h"
#include "customization/Player.h"
#include "customization/SkinShop.h"

namespace {
using C = GameConfiguration;
using G = GameConstant;
using K = ItemCategory::Kind;
using H = ItemCategory::Holder;
using S = Character_BallCustomization;

// The character first (the skin shops do not sell it), then the sold lists in their stored order.
// The counts are as many items as the art paints: 10 characters, 6 shirts, 6 shorts, 4 shoe cuts,
// 6 balls.
const std::array<ItemCategory, ItemCategory::kCount> kAll = {{
    {.kind = K::Character,
     .word = "Character",
     .tab = "PlayerTabButton",
     .barTab = nullptr,
     .caption = "PLAYERS",
     .header = "",
     .wornKey = G::PlayerNo,
     .ownedStem = G::PlayerNo,
     .shopOwned = nullptr,
     .shopMark = nullptr,
     .kit = false,
     .lockerTab = 5,
     .holder = H::Team,
     .contentField = "characters",
     .maxItems = 10,
     .kitPrices = nullptr,
     .shopPrices = nullptr,
     .screen = {&S::Player_Btn, &S::Player_Buy, &S::Player_Price, &S::player, nullptr},
     .onPlayer = {.footer = &Player::Player_Footer},
     .onBall = {},
     .footerText = "",
     .shop = {},
     .onCharacter = {},
     .onShop = {},
     .lockerList = &Customize::playerParent,
     .selectorList = &MainMenuManager::playerParent},
    {.kind = K::Shirt,
     .word = "Shirt",
     .tab = "KitTabButton",
     .barTab = "ShirtTabButton",
     .caption = "SHIRT",
     .header = "SHIRT",
     .wornKey = G::ShirtNo,
     .ownedStem = G::ShirtNoAd,
     .shopOwned = &C::shirt,
     .shopMark = &C::shirtSelected,
     .kit = true,
     .lockerTab = 1,
     .holder = H::Character,
     .contentField = "shirts",
     .maxItems = 6,
     .kitPrices = &KitPrices::shirts,
     .shopPrices = nullptr,
     .screen = {&S::Shirt_Btn, &S::Player_Shirt_Buy, &S::Player_Skin_Price, &S::Kit, &S::Shirt},
     .onPlayer = {.material = &Player::Shirt,
                  .textures = &Player::ShirtTex,
                  .prices = &Player::Shirt_Price,
                  .footer = &Player::Player_Skin_Footer},
     .onBall = {},
     .footerText = "",
     .shop = {&SkinShop::shirtbuttons, &SkinShop::shirtParent, "shirt", "You Dont have cash too Buy Shirt"},
     .onCharacter = {.material = &Character::shirtMaterial, .textures = &Character::shirtTexture},
     .onShop = {},
     .selectorList = &MainMenuManager::shirtParent},
    {.kind = K::Short,
     .word = "Shorts",
     .tab = "KitTabButton",
     .barTab = "ShortsTabButton",
     .caption = "SHORTS",
     .header = "SHORT",
     .wornKey = G::ShortNo,
     .ownedStem = G::ShortNoAd,
     .shopOwned = &C::shorts,
     .shopMark = &C::shortSelected,
     .kit = true,
     .lockerTab = 2,
     .holder = H::Character,
     .contentField = "shorts",
     .maxItems = 6,
     .kitPrices = &KitPrices::shorts,
     .shopPrices = nullptr,
     .screen = {&S::Short_Btn, &S::Player_Short_Buy, &S::Player_Short_Price, &S::Kit, &S::Short},
     .onPlayer = {.material = &Player::Short,
                  .textures = &Player::ShortTex,
                  .prices = &Player::Short_Price,
                  .footer = &Player::Player_Skin_Footer},
     .onBall = {},
     .footerText = "",
     .shop = {&SkinShop::shortbuttons, &SkinShop::shortParent, "shorts", "You Dont have cash too Buy Short"},
     .onCharacter = {.material = &Character::shortMaterial, .textures = &Character::shortTexture},
     .onShop = {},
     .selectorList = &MainMenuManager::shortParent},
    {.kind = K::Shoe,
     .word = "Shoes",
     .tab = "KitTabButton",
     .barTab = "ShoesTabButton",
     .caption = "SHOES",
     .header = "SHOE",
     .wornKey = G::ShoeNo,
     .ownedStem = G::ShoeNoAd,
     .shopOwned = &C::shoe,
     .shopMark = &C::shoeSelected,
     .kit = true,
     .lockerTab = 3,
     .holder = H::Character,
     .contentField = "shoes",
     .maxItems = 4,
     .kitPrices = &KitPrices::shoes,
     .shopPrices = nullptr,
     .screen = {&S::Shoe_Btn, &S::Player_Shoe_Buy, &S::Player_Shoe_Price, &S::Kit, &S::Shoe},
     .onPlayer = {.models = &Player::Shoe,
                  .prices = &Player::Shoe_Price,
                  .footer = &Player::Player_Skin_Footer},
     .onBall = {},
     .footerText = "",
     .shop = {&SkinShop::shoebuttons, &SkinShop::shoeParent, "shoe", "You dont have enough cash "},
     .onCharacter = {.models = &Character::shoeMesh, .worn = &Character::shoe},
     .onShop = {},
     .selectorList = &MainMenuManager::shoeParent},
    {.kind = K::Ball,
     .word = "Ball",
     .tab = "BallTabButton",
     .barTab = nullptr,
     .caption = "BALL",
     .header = "BALL",
     .wornKey = G::BallNo,
     .ownedStem = G::BallNo,
     .shopOwned = &C::ball,
     .shopMark = &C::ballSelected,
     .kit = false,
     .lockerTab = 4,
     .holder = H::Shop,
     .contentField = "balls",
     .maxItems = 6,
     .kitPrices = nullptr,
     .shopPrices = &ShopPrices::balls,
     .screen = {&S::ball_Btn, &S::Ball_SKin_Buy, &S::Ball_Skin_Price, &S::Ball, nullptr},
     .onPlayer = {},
     .onBall = {.material = &Ball::BallMat,
                .textures = &Ball::BallTex,
                .prices = &Ball::Ball_Skin_Price,
                .footer = &Ball::Ball_Footer},
     .footerText = "BALL SKINS",
     .shop = {&SkinShop::ballbuttons, &SkinShop::ballParent, "ball", "You Dont have cash too Buy Shirt"},
     .onCharacter = {},
     .onShop = {.material = &SkinShop::BallMatarial, .textures = &SkinShop::BallTexture},
     .selectorList = &MainMenuManager::ballParent},
}};
}  // namespace

// Kind values index the holders' arrays of kCount entries, so the last kind must be kCount - 1:
// Ball is 4, and 4 + 1 is 5. A kind added after Ball has to be named here in its place, with
// kCount raised to match.
static_assert(static_cast<size_t>(ItemCategory::Kind::Ball) + 1 == ItemCategory::kCount);

// The span views the constant table itself, which lasts as long as the program, so callers can
// keep it or references to its rows. Rows come in table order, the character first.
std::span<const ItemCategory> ItemCategory::All() {
    return kAll;
}

// Drops the first row by position, without looking at its kind, so the character row has to stay
// first. Of the five rows four remain, with shirts at index 0 and balls at index 3.
std::span<const ItemCategory> ItemCategory::Sold() {
    return std::span<const ItemCategory>(kAll).subspan(1);
}

// Searches by kind instead of indexing, so a row's place in the table does not affect the result.
// The reference is to the table's own row, not to a copy.
const ItemCategory& ItemCategory::Of(Kind kind) {
    for (const ItemCategory& c : kAll)
        if (c.kind == kind) return c;
    // Reached only for a value that no row carries, such as an out-of-range integer cast to Kind.
    // The function must return a reference, so the last row, the ball, stands in.
    return kAll.back();
}

// Derives the number from the row's position among the sold rows, so it agrees with the Btn_ID - 1
// lookup in Customization::ToggleFooterPanel. For shoes the match is at i = 2, which gives 3.
int ItemCategory::listNumber() const {
    const auto sold = Sold();
    for (size_t i = 0; i < sold.size(); ++i)
        if (sold[i].kind == kind) return static_cast<int>(i) + 1;
    // The character is not among the sold rows and ends here. Real list numbers start at 1, so 0
    // cannot be mistaken for one, and ToggleFooterPanel opens nothing for it.
    return 0;
}
