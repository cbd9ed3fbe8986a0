#pragma once

#include <string>

#include "rewards/StoredMoment.h"

// The daily bonus's saved values and the moments of the daily bonus and the spin wheel, under
// their keys of the catalogue (SavedKeys). The moments are texts in the stored time format
// (DateTime::ToBinaryText).
class Constants {
public:
    static void SetDailyBonusDontShowAgain(int value);
    // 1 (the bonus may be offered) when the key is missing.
    [[nodiscard]] static int GetDailyBonusDontShowAgain();
    static void SetDailyBonusNumber(int value);
    [[nodiscard]] static int GetDailyBonusNumber();
    // The moment the last daily bonus was taken.
    [[nodiscard]] static StoredMoment DailyBonusLastTime();
    // The moment the spin wheel's last win was collected.
    [[nodiscard]] static StoredMoment SpinLastTime();
    // The old name of SpinLastTime().Text(), kept for the callers not yet moved.
    [[nodiscard]] static std::string GetSpinDailyBonusLastTime() { return SpinLastTime().Text(); }
};
