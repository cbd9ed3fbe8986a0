#pragma once

#include <string>

// The names of the timer keys of the daily bonus and the spin wheel, with their accessors.
// The moments are texts in the stored time format (DateTime::ToBinaryText).
class Constants {
private:
    static inline const std::string DAILY_BONUS_DONT_SHOW_AGAIN = "DAILY_BONUS_DONT_SHOW_AGAIN";
    static inline const std::string DAILY_BONUS_NUMBER = "DAILY_BONUS_NUMBER_";

public:
    static inline const std::string DAILY_BONUS_LAST_TIME = "DAILY_BONUS_LAST_TIME_";
    static inline const std::string SPIN_DAILY_BONUS_LAST_TIME = "SPIN_DAILY_BONUS_LAST_TIME";

    static void SetDailyBonusDontShowAgain(int value);
    // 1 (the bonus may be offered) when the key is missing.
    [[nodiscard]] static int GetDailyBonusDontShowAgain();
    static void SetDailyBonusNumber(int value);
    [[nodiscard]] static int GetDailyBonusNumber();
    static void SetDailyBonusLastTime(const std::string& value);
    [[nodiscard]] static std::string GetDailyBonusLastTime();
    static void SetSpinDailyBonusLastTime(const std::string& value);
    [[nodiscard]] static std::string GetSpinDailyBonusLastTime();
};
