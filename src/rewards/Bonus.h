#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"

class Button;

// Kinds of daily bonus; nothing in the game reads them, the scene's handlers pay.
enum class BonusType : int32_t { Coins = 0, Car = 1, UnlockEverything = 2, Diamonds = 3, Cloth = 4 };

// One bonus of the daily sequence, set by the scene: its button is the one that pulses while
// the bonus is current.
struct Bonus {
    BonusType bonusType = BonusType::Coins;
    int32_t integer = 0;
    Ref<Button> bonusButton;
};
