#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "customization/Ball.h"
#include "customization/ItemCategory.h"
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
    // The objects of the categories with no field above (see ItemCategory::ScreenSlots).
    std::array<ItemCategory::ScreenHeld, ItemCategory::kCount> screenHeld;

    void Start() override;

    void SlectPlayer(int PLayerId) { Select(Category::Character, PLayerId); }
    void SlectPlayer_Shirt(int ShirtId) { Select(Category::Shirt, ShirtId); }
    void SlectPlayer_Short(int ShortId) { Select(Category::Short, ShortId); }
    void SlectPlayer_Shoe(int ShoeId) { Select(Category::Shoe, ShoeId); }
    void SlectBall(int BallId) { Select(Category::Ball, BallId); }

    void BuyPlayer() { Buy(Category::Character); }
    void BuyPlayer_Shirt() { Buy(Category::Shirt); }
    void BuyPlayer_Short() { Buy(Category::Short); }
    void BuyPlayer_Shoe() { Buy(Category::Shoe); }
    void BuyBall() { Buy(Category::Ball); }

    using Category = ItemCategory::Kind;
    // Where a tab sits: the top row (PLAYERS, KIT, BALL) or the kit bar under KIT.
    enum class TabRow { Top, Bar };
    // Opens a tab: its marker, the footer it names, the kit bar and the list it leads to (a top
    // tab of the kit opens only the bar); every buy button with its badge goes but the kit tab's.
    void ShowTab(Category category, TabRow row);
    // The tabs' handlers.
    void Player_Enable() { ShowTab(Category::Character, TabRow::Top); }
    void Kit_Enable() { ShowTab(Category::Shirt, TabRow::Top); }
    void Ball_Enable() { ShowTab(Category::Ball, TabRow::Top); }
    void ShirtsEnable() { ShowTab(Category::Shirt, TabRow::Bar); }
    void ShortsEnable() { ShowTab(Category::Short, TabRow::Bar); }
    void ShoesEnable() { ShowTab(Category::Shoe, TabRow::Bar); }

    void OnNext();
    void OnBack();

    // The ids last previewed (read by tests and the autoplayer).
    [[nodiscard]] int tempId(Category category) const { return _previewed[static_cast<size_t>(category)]; }
    [[nodiscard]] int tempPlayerId() const { return tempId(Category::Character); }
    [[nodiscard]] int tempShirtSkinId() const { return tempId(Category::Shirt); }
    [[nodiscard]] int tempShortSkinId() const { return tempId(Category::Short); }
    [[nodiscard]] int tempShoeSkinId() const { return tempId(Category::Shoe); }
    [[nodiscard]] int tempBallSkinId() const { return tempId(Category::Ball); }

    // The price of item `id` of a category as this screen would charge it now (shirts, shorts and
    // shoes from the equipped character's lists), or -1 when the id is outside the list.
    [[nodiscard]] int32_t PriceOf(Category category, int id) const;
    // How many items the category offers now (kit from the equipped character's lists).
    [[nodiscard]] int CountOf(Category category) const;
    // 1 when the saved owned flag of item `id` is set.
    [[nodiscard]] static bool Owns(Category category, int id);
    // Previews item `id` of a category (equipping it when owned, else offering it); ids outside
    // the list are ignored with a warning.
    void Select(Category category, int id);
    // Buys the item of a category last previewed, or shows the not-enough-cash dialogue.
    void Buy(Category category);

    // A category's objects on the screen, set by the scene.
    struct Slots {
        Ref<SceneObject>& list;    // its row of item buttons
        Ref<SceneObject>& buy;     // its buy button
        Ref<Text>& price;          // the buy button's price label
        Ref<SceneObject>& tab;     // the top tab that leads to it
        Ref<SceneObject>* barTab;  // its tab on the kit bar, or nullptr
    };
    [[nodiscard]] Slots SlotsOf(Category category);
    // What a category offers on a character (the ball and the characters need none): its prices
    // (nullptr for none) and how many looks it has.
    struct Stock {
        const std::vector<int32_t>* prices;
        int looks;
    };

private:
    // The id last previewed per category.
    std::array<int32_t, ItemCategory::kCount> _previewed{};

    [[nodiscard]] int32_t& TempIdOf(Category category) { return _previewed[static_cast<size_t>(category)]; }
    // The footer a tab of the category shows on the character `p` (or the ball).
    [[nodiscard]] Ref<SceneObject> FooterOf(Category category, const ::Player* p) const;
    // The character stored under "PlayerNo", or nullptr (with a warning) when it is not in the list.
    [[nodiscard]] ::Player* Equipped() const;
    [[nodiscard]] ::Player* Previewed() const;
    void Preview(Category category, int id);
    // Puts item `id` of a category on character `p` (the ball needs none).
    void Wear(Category category, int id, ::Player* p);
    [[nodiscard]] Stock StockOf(Category category, const ::Player* p) const;
    // Back or Next: the stored choice of a category back on the model if it is the one previewed,
    // else its first item.
    void Restore(const ItemCategory& category, ::Player* p);
    // The five buy buttons off, each with its price badge.
    void HideBuyButtons();
    static void Click();
};
