#pragma once

#include <array>

#include "platform/engine/Ref.h"
#include "rewards/Daily.h"

class Button;
class SceneObject;

// The seven-day reward ("DailyRewardPanel", behind DAILY): a tile a day, four on the first row
// and three on the second with the wider big seventh day. Each tile is a button with three
// faces: locked while the day is to come, CLAIM on the day, a star once claimed; Daily shows one
// of them and claims through the tile. CLOSE. Starts hidden.
struct DailyRewardPanel {
    struct Day {
        Ref<Button> button;
        Ref<SceneObject> off, active, check;
    };

    Ref<SceneObject> panel;
    Ref<Button> close;  // the back key's
    std::array<Day, Daily::kDays> days;

    static DailyRewardPanel Build(SceneObject& canvas, Daily& daily);
};
