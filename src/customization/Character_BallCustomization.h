#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "customization/Ball.h"
#include "customization/Player.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;
class Text;

// The kit and ball screen behind the main menu's customize button: five categories (characters,
// shirts, shorts, shoes, balls) previewed on the menu's models, bought with cash and equipped.
// Previewing an owned item equips it at once; previewing one that is not owned shows its buy
// button and price badge and hides Next. Ownership of shirts, shorts and shoes is one flag per id
// for all characters; their textures, models and prices come from a character's lists.
// Keys (plain): "PlayerNo", "ShirtNo", "ShortNo", "ShoeNo", "BallNo" (equipped ids) and the owned
// flags "PlayerNo"+i, "ShirtNoAd"+i, "ShortNoAd"+i, "ShoeNoAd"+i, "BallNo"+i; cash is the game key
// "Cash". A purchase writes its owned flag, equipped key and the new balance in one frame, so they
// reach the file in one commit.
// Time: no waits. Order: Start writes the id 0 owned flags (ball, character, shirt, shorts, shoe)
// and starts each category's preview on its equipped item when that is owned and on offer (so a
// Next that touches nothing keeps the choices); the handlers act at once.
// Wiring: every object and label field is set by the scene; `NotEnoughDailogue` may be absent.
// The main menu's `Characters` object is reached through CanvasMainMenu::instance.
// An id outside the lists it is applied to (argument or stored) is ignored with a warning.
class Character_BallCustomization : public Behaviour {
public:
    Ref<SceneObject> Kit, Ball, player;
    Ref<SceneObject> Shirt, Short, Shoe;
    Ref<SceneObject> Shirt_Btn, Short_Btn, Shoe_Btn, ball_Btn, Player_Btn;
    std::vector<::Player> Players;
    Ref<SceneObject> Player_Buy;
    Ref<Text> Player_Price;
    Ref<SceneObject> Player_Shirt_Buy, Player_Short_Buy, Player_Shoe_Buy;
    Ref<Text> Player_Skin_Price, Player_Short_Price, Player_Shoe_Price;
    ::Ball BasketBall;
    Ref<Text> Ball_Price;  // not used
    Ref<SceneObject> Ball_SKin_Buy;
    Ref<Text> Ball_Skin_Price;
    Ref<SceneObject> NotEnoughDailogue;  // may be absent
    Ref<SceneObject> ModeSelection;
    Ref<SceneObject> Customization;
    Ref<SceneObject> NextBtn;

    void Start() override;

    void SlectPlayer(int PLayerId);
    void SlectPlayer_Shirt(int ShirtId);
    void SlectPlayer_Short(int ShortId);
    void SlectPlayer_Shoe(int ShoeId);
    void SlectBall(int BallId);

    void BuyPlayer();
    void BuyPlayer_Shirt();
    void BuyPlayer_Short();
    void BuyPlayer_Shoe();
    void BuyBall();

    void Player_Enable();
    void Kit_Enable();
    void Ball_Enable();
    void ShirtsEnable();
    void ShortsEnable();
    void ShoesEnable();

    void OnNext();
    void OnBack();

    // The ids last previewed (read by tests and the autoplayer).
    [[nodiscard]] int tempPlayerId() const { return TempPlayerId; }
    [[nodiscard]] int tempShirtSkinId() const { return TempShirtSkinId; }
    [[nodiscard]] int tempShortSkinId() const { return TempShortSkinId; }
    [[nodiscard]] int tempShoeSkinId() const { return TempShoeSkinId; }
    [[nodiscard]] int tempBallSkinId() const { return TempBallSkinId; }

    enum class Category { Character, Shirt, Short, Shoe, Ball };
    // The price of item `id` of a category as this screen would charge it now (shirts, shorts and
    // shoes from the equipped character's lists), or -1 when the id is outside the list.
    [[nodiscard]] int32_t PriceOf(Category category, int id) const;
    // How many items the category offers now (kit from the equipped character's lists).
    [[nodiscard]] int CountOf(Category category) const;
    // 1 when the saved owned flag of item `id` is set.
    [[nodiscard]] static bool Owns(Category category, int id);

private:
    int32_t TempPlayerId = 0, TempBallId = 0, TempShirtSkinId = 0, TempShortSkinId = 0, TempShoeSkinId = 0,
            TempBallSkinId = 0;

    struct Row;
    [[nodiscard]] Row RowOf(Category category);
    void Select(Category category, int id);
    void Buy(Category category);
    // The character stored under "PlayerNo", or nullptr (with a warning) when it is not in the list.
    [[nodiscard]] ::Player* Equipped() const;
    [[nodiscard]] ::Player* Previewed() const;
    void Preview(Category category, int id);
    // The five buy buttons off, each with its price badge.
    void HideBuyButtons();
    static void Click();
};
