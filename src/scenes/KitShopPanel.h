#pragma once

#include "platform/engine/Ref.h"
#include "scenes/ShopContent.h"
#include "scenes/ShopStage.h"

class Button;
class Character_BallCustomization;
class CanvasMainMenu;
class SceneObject;

// The kit and ball screen, the panel behind the main menu's SHOP button: the PLAYERS, KIT and
// BALL tabs, the kit bar (SHIRT, SHORTS, SHOES), a row of item buttons per category, one buy
// button with its price badge per category, the footers naming the previewed character, the
// not-enough-cash dialogue with its OK button, BACK and NEXT, and the entrances to the other
// shop screens (STYLE, LOCKER, PLAYERS, STARS), which the wiring step binds. Its behaviour acts on
// the `Characters` display of ShopStage (the menu's), whose models wear the shared kit materials.
// Names: "Customize" (the panel), "PlayerTabButton", "KitTabButton", "BallTabButton",
// "ShirtTabButton", "ShortsTabButton", "ShoesTabButton", "<Category>Item<i>" (Character, Shirt,
// Shorts, Shoes, Ball), "Buy<Category>Button", "<Category>Price", "NotEnoughCashDialog",
// "NotEnoughCashOkButton", "ShopBackButton", "ShopNextButton".
class KitShopPanel {
public:
    struct Refs {
        Ref<SceneObject> panel;
        Ref<Character_BallCustomization> screen;
        Ref<Button> styleShop, locker, players, stars;
    };
    static Refs Build(SceneObject& canvas, const ShopContent& shop, const ShopStage::Set& models,
                      CanvasMainMenu& menu);
};
