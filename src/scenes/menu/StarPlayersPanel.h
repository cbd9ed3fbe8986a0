#pragma once

#include "platform/engine/Ref.h"

class Button;
class MainMenuManager;
class SceneObject;
class ShopContent;
struct ShopStage;

// The star players ("ItemSelector", entered from the kit and ball screen's STARS): a card per
// item with its lock overlay, name and price; BUY with the price, AD with the count of rewarded
// ads still to watch (each watched ad counts one), START on to the court choice; the shoe row
// (a button per shoe model and BUY SHOES); the cash; the not-enough-cash dialogue; BACK.
// Names: "StarCard<i>", "StarBuyButton", "StarAdButton", "StarAdCount", "StarStartButton",
// "StarShoe<j>", "StarShoesBuyButton", "StarNotEnoughCash", "StarCashOkButton", "StarBack".
// Starts hidden.
struct StarPlayersPanel {
    Ref<SceneObject> panel;
    Ref<MainMenuManager> selector;
    Ref<Button> back, start;  // the wiring step adds the way out
    Ref<Button> cashOk;       // the back key's while the not-enough-cash dialogue is up

    static StarPlayersPanel Build(SceneObject& canvas, const ShopContent& shop, const ShopStage& models);
};
