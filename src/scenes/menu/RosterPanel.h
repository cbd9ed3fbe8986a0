#pragma once

#include "platform/engine/Ref.h"

class Button;
class CharacterSelection;
class SceneObject;
class ShopContent;
struct ShopStage;

// The roster ("CharacterSelection", entered from the kit and ball screen's ROSTER): the character
// carousel alone over its own models: the step buttons, the character's name and price, BUY,
// SELECT / SELECTED, NEXT and BACK, and its not-enough-cash dialogue with an OK button.
// Names: "RosterLeft", "RosterRight", "RosterBuy", "RosterSelect", "RosterNext", "RosterBack",
// "RosterPrice" on "RosterPriceBadge", "RosterNotEnoughCash", "RosterCashOkButton". Starts hidden.
struct RosterPanel {
    Ref<SceneObject> panel;
    Ref<CharacterSelection> carousel;
    Ref<Button> back, next;  // the wiring step adds the way out
    Ref<Button> cashOk;      // the back key's while the not-enough-cash dialogue is up

    static RosterPanel Build(SceneObject& canvas, const ShopContent& shop, const ShopStage& models);
};
