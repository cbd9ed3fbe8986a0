#pragma once

#include "platform/engine/Ref.h"
#include "scenes/ShopContent.h"
#include "scenes/menu/ShopStage.h"

class Button;
class SceneObject;
class SkinShop;

// A skin shop screen, entered from the kit and ball screen: the character carousel (step
// buttons, price, BUY, SELECT / SELECTED and NEXT) over its own models, and the shirt, shorts,
// shoe and ball lists whose item buttons show a swatch (pressing it previews) and one of three
// faces: the price (pressing it buys), EQUIP or EQUIPPED. Both twins are built by this one
// builder: STYLE (`Customization`: header text, particle effect, four list tabs, the last list
// reopened) and LOCKER (`Customize`: the kit, ball and player tabs with the kit bar, below the
// models' feet). A carousel step also redraws the four lists' faces for the character it shows.
// One not-enough-cash dialogue serves the lists and the carousel. Starts hidden.
// Names: the panel "StyleShop" or "LockerRoom"; its objects are prefixed "Style" or "Locker":
// "<p>Left", "<p>Right", "<p>BuyCharacter", "<p>Select", "<p>Next", "<p>Back", "<p><List>Tab",
// "<p><List>Item<i>" with children "Preview", "Price", "Equip", "Equipped", "<p>CashOkButton".
struct SkinShopPanel {
    enum class Twin { Customization, Customize };
    Ref<SceneObject> panel;
    Ref<SkinShop> shop;
    Ref<Button> back, next;  // the wiring step adds the way out after the shop's own handlers
    Ref<Button> cashOk;      // the back key's while the not-enough-cash dialogue is up

    // Draws the faces of all four lists for the character the carousel shows.
    static void RefreshLists(SkinShop& shop);
    static SkinShopPanel Build(SceneObject& canvas, Twin twin, const ShopContent& shop,
                               const ShopStage& models);
};
