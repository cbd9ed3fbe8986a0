#pragma once

#include <string>

// Names of the kit-selection keys, stored as plain keys (no game prefix).
struct GameConstant {
    static inline const std::string PlayerNo = "PlayerNo";
    static inline const std::string ShirtNo = "ShirtNo";
    static inline const std::string ShirtNoAd = "ShirtNoAd";
    static inline const std::string ShortNo = "ShortNo";
    static inline const std::string ShortNoAd = "ShortNoAd";
    static inline const std::string ShoeNo = "ShoeNo";
    static inline const std::string ShoeNoAd = "ShoeNoAd";
    static inline const std::string BallNo = "BallNo";
};
