/*
 * Keeps the daily bonus's flag and number as integers in the prefs, and builds a new StoredMoment
 * handle on each request; building one neither reads nor writes the save.
 */
#include "rewards/Constants.h"

#include "core/SavedKeys.h"
#include "platform/prefs/Prefs.h"

// 1 lets the bonus panel open at the menu's start, 0 holds it back.
void Constants::SetDailyBonusDontShowAgain(int value) {
    Prefs::SetInt(SavedKeys::kDailyBonusDue, value);
}
int Constants::GetDailyBonusDontShowAgain() {
    return Prefs::GetInt(SavedKeys::kDailyBonusDue, 1);
}
void Constants::SetDailyBonusNumber(int value) {
    Prefs::SetInt(SavedKeys::kDailyBonusNumber, value);
}
int Constants::GetDailyBonusNumber() {
    return Prefs::GetInt(SavedKeys::kDailyBonusNumber, 0);
}
StoredMoment Constants::DailyBonusLastTime() {
    return {SavedKeys::kDailyBonusLastTime, StoredMoment::Form::BinaryText, {"Daily bonus", "time", "bonus"}};
}
StoredMoment Constants::SpinLastTime() {
    return {SavedKeys::kSpinLastTime,
            StoredMoment::Form::BinaryText,
            {"Spin wheel", "collection time", "collection"}};
}
