#pragma once

#include <array>
#include <string_view>

// The plain saved keys of the game that a name of letters and digits could spell, for the content
// check that keeps a designer's names (the item selector's, which name saved keys) off them. Keys
// holding another character ("Day_1", "_sound", the "qox_" game keys, the bonus timers) cannot be
// spelled by such a name and are not listed. A key added to the game that is made of letters and
// digits alone belongs here.
class SavedKeys {
public:
    // Keys stored under their own text.
    static constexpr std::array<std::string_view, 33> kPlain{
        "PlayerNo",     "ShirtNo",       "ShirtNoAd",      "ShortNo",        "ShortNoAd",
        "ShoeNo",       "ShoeNoAd",      "BallNo",         "firstt",         "sensi",
        "Levels",       "OutDoor",       "InDoor",         "InDoorBtn",      "Sound",
        "ClickSound",   "Privacy",       "Consent",        "Firstshow",      "avatar",
        "avatarName",   "CarsPrice",     "SelectedBike",   "ShoeSelected",   "Unlocked",
        "UnlockLevels", "LastDay",       "LastDate",       "LastDayTime",    "DailyRewardTimeComplete",
        "SpinRewardCollected", "SpinOn", "LastChestOpen",
    };
    // Stems the game joins with an index in decimal digits ("PlayerNo" + 3).
    static constexpr std::array<std::string_view, 5> kIndexedStems{"PlayerNo", "ShirtNoAd", "ShortNoAd",
                                                                   "ShoeNoAd", "BallNo"};

    // Whether the game itself stores something under `key`: a plain key, or a stem and digits.
    [[nodiscard]] static bool IsGameKey(std::string_view key);
};
