#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/tween/EaseAnim.h"
#include "rewards/Daily.h"

// The "rewards" section of content/game.json: the fortune wheel's sectors and turn, the menu
// chest's waiting period and pay, and the seven-day reward's cash, day 1 to day 7. Every key
// is optional; what is left out keeps the defaults below.
//   "rewards": {
//     "wheel": { "sectors": [ { "coins": 100 }, ..., { "coins": 5000, "bigWin": true } ],
//                "turns": 4, "turnSeconds": 4.5, "ease": "EaseOutQuart" },
//     "chest": { "waitHours": 4, "cash": 250 },
//     "daily": { "cash": [200, 300, 400, 500, 600, 700, 1000] }
//   }
class RewardContent {
public:
    struct Sector {
        int coins = 0;
        bool bigWin = false;
    };

    // A wheel needs room for its labels: from 4 to 16 sectors.
    static constexpr int kMinSectors = 4;
    static constexpr int kMaxSectors = 16;

    std::vector<Sector> sectors{{100, false},  {250, false}, {500, false}, {150, false},
                                {1000, false}, {200, false}, {750, false}, {5000, true}};
    int turns = 4;             // extra full turns of a spin
    double turnSeconds = 4.5;  // the main turn
    EaseAnim ease = EaseAnim::EaseOutQuart;
    double chestWaitHours = 4.0;
    int chestCash = 250;
    std::array<int, Daily::kDays> dailyCash{200, 300, 400, 500, 600, 700, 1000};

    // Reads the "rewards" member of the content document (defaults when it is absent). On a bad
    // value returns nullopt with a message naming the field, e.g. "rewards.wheel.sectors[3].coins".
    static std::optional<RewardContent> Read(const nlohmann::json& document, std::string& error);
};
