/*
 * Binds each stored key to its value type and its default, passing values straight to Prefs. The
 * moments go through as unparsed text, and a missing one reads as empty, so callers check the key
 * or the text themselves.
 */
#include "rewards/Constants.h"

#include "platform/prefs/Prefs.h"

void Constants::SetDailyBonusDontShowAgain(int value) {
    Prefs::SetInt(DAILY_BONUS_DONT_SHOW_AGAIN, value);
}
int Constants::GetDailyBonusDontShowAgain() {
    return Prefs::GetInt(DAILY_BONUS_DONT_SHOW_AGAIN, 1);
}
void Constants::SetDailyBonusNumber(int value) {
    Prefs::SetInt(DAILY_BONUS_NUMBER, value);
}
int Constants::GetDailyBonusNumber() {
    // A missing number reads as 0, the first bonus.
    return Prefs::GetInt(DAILY_BONUS_NUMBER, 0);
}
void Constants::SetDailyBonusLastTime(const std::string& value) {
    Prefs::SetString(DAILY_BONUS_LAST_TIME, value);
}
std::string Constants::GetDailyBonusLastTime() {
    return Prefs::GetString(DAILY_BONUS_LAST_TIME, "");
}
void Constants::SetSpinDailyBonusLastTime(const std::string& value) {
    Prefs::SetString(SPIN_DAILY_BONUS_LAST_TIME, value);
}
std::string Constants::GetSpinDailyBonusLastTime() {
    return Prefs::GetString(SPIN_DAILY_BONUS_LAST_TIME, "");
}
