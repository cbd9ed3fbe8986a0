#pragma once

#include <array>

#include "platform/engine/Ref.h"
#include "rewards/Daily.h"

class Button;
class CashCountUp;
class RewardConfetti;
class SceneObject;

// The seven-day reward ("DailyRewardPanel", behind DAILY): a tile a day, four on the first row
// and three on the second with the wider big seventh day. Each tile is a button with three
// faces: locked while the day is to come, CLAIM on the day, a star once claimed; Daily shows one
// of them and claims through the tile. Under the tiles the balance, which counts each claim in
// with a tick (CashCountUp); a claim bursts confetti from its tile over the whole panel, dimmed
// backdrop included (RewardConfetti). CLOSE. Starts hidden. It also gives the scene's sound
// manager the coin tick the menu's count-ups play (the chest's too), when it has none.
struct DailyRewardPanel {
    struct Day {
        Ref<Button> button;
        Ref<SceneObject> off, active, check;
    };

    Ref<SceneObject> panel;
    Ref<Button> close;  // the back key's
    Ref<CashCountUp> balance;
    Ref<RewardConfetti> confetti;
    std::array<Day, Daily::kDays> days;

    static DailyRewardPanel Build(SceneObject& canvas, Daily& daily);
};
