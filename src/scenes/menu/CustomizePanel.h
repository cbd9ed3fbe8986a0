#pragma once

#include <string>
#include <vector>

#include "customization/Character_BallCustomization.h"
#include "platform/engine/Ref.h"

class Button;
class CanvasMainMenu;
class SceneObject;
class ShopContent;
struct ShopStage;

// The kit and ball screen ("Customize", behind SHOP): the PLAYERS, KIT and BALL tabs, the kit bar
// (SHIRT, SHORTS, SHOES), a row of item buttons per category, a buy button with its price badge
// per category (the badge on its own button, so no price outlives it), the footers naming the
// character on the podium (each character's pair in a caption shown while its model is, through
// ModelCaption; the ball tab's on the ball list), the not-enough-cash dialogue with its OK button,
// BACK to the main buttons and NEXT on to the court choice, and the entrances to the other shop
// screens (STYLE, LOCKER, ROSTER, STARS), which the wiring step binds. Its behaviour acts on the
// menu's character display (`models`), whose models wear the shared kit materials. The kit is the
// equipped character's, so KIT first previews that character again (a character previewed but
// not owned steps down): every kit press then shows on the model on the podium.
// Names: "PlayerTabButton", "KitTabButton", "BallTabButton", "ShirtTabButton", "ShortsTabButton",
// "ShoesTabButton", "<Category>Item<i>" (Character, Shirt, Shorts, Shoes, Ball),
// "Buy<Category>Button" holding "<Category>PriceBadge" with its "<Category>Price",
// "CharacterCaption<c>" holding "PlayerFooter<c>" and "PlayerSkinFooter<c>", "BallList/BallFooter",
// "NotEnoughCashDialog",
// "NotEnoughCashOkButton", "ShopBackButton", "ShopNextButton", "StyleShopButton", "LockerButton",
// "RosterButton", "StarsButton". Starts hidden.
struct CustomizePanel {
    Ref<SceneObject> panel;
    Ref<Character_BallCustomization> screen;
    Ref<Button> styleShop, locker, roster, stars;
    Ref<Button> back;    // the back key's
    Ref<Button> cashOk;  // the back key's while the not-enough-cash dialogue is up

    static constexpr const char* kNextButton = "ShopNextButton";
    static constexpr const char* kBackButton = "ShopBackButton";
    static constexpr const char* kNotEnoughCashOkButton = "NotEnoughCashOkButton";
    // The buttons a player presses to reach, preview and buy item `id` of a category: the tabs
    // that open its list, its item button and its buy button.
    [[nodiscard]] static std::vector<std::string> TabsTo(Character_BallCustomization::Category category);
    [[nodiscard]] static std::string ItemButtonName(Character_BallCustomization::Category category, int id);
    [[nodiscard]] static std::string BuyButtonName(Character_BallCustomization::Category category);

    static CustomizePanel Build(SceneObject& canvas, CanvasMainMenu& menu, const ShopContent& shop,
                                const ShopStage& models);
};
