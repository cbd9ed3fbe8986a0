#pragma once

#include "customization/Character_BallCustomization.h"

// What the level wears of the kit screen's choice: the character, shirt, shorts, shoe and ball
// stored as equipped ("PlayerNo", "ShirtNo", "ShortNo", "ShoeNo", "BallNo"), each only when it
// is one of the items on offer and the player owns it (its owned flag is 1; item 0 always is).
// Anything else (a tampered or stale save) wears item 0, and says so with one warning per
// category and stored value in a run, however often the level asks.
class WornKit {
public:
    using Category = Character_BallCustomization::Category;

    // The id to wear among `count` items of `category` (0 when there are none).
    [[nodiscard]] static int Of(Category category, int count);
};
