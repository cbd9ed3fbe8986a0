#pragma once

#include <string>

#include "core/SavedKeys.h"

// The old names of the kit-selection keys (plain keys), kept for the callers not yet moved to
// SavedKeys.
struct GameConstant {
    static inline const std::string PlayerNo = SavedKeys::kPlayerNo;
    static inline const std::string ShirtNo = SavedKeys::kShirtNo;
    static inline const std::string ShirtNoAd = SavedKeys::kShirtNoAd;
    static inline const std::string ShortNo = SavedKeys::kShortNo;
    static inline const std::string ShortNoAd = SavedKeys::kShortNoAd;
    static inline const std::string ShoeNo = SavedKeys::kShoeNo;
    static inline const std::string ShoeNoAd = SavedKeys::kShoeNoAd;
    static inline const std::string BallNo = SavedKeys::kBallNo;
};
