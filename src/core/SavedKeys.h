#pragma once

#include <array>
#include <string>
#include <string_view>

// Every key the game saves, by the name it is stored under. Players' saves hold these names:
// a key is never renamed, only added. Code names a key through this catalogue, never by a
// literal. Three kinds:
//  - game keys, stored as "qox_" + name (GameConfiguration::GameKey): cash, gold and the skin
//    shops' owned and equipped marks, some joined with indices ("Shirt" + shirt + character);
//  - plain keys, stored under their own text, some joined with an index ("PlayerNo" + 3,
//    "Day_" + 1);
//  - the timers' keys, whose names hold underscores.
// The names an item selector of the content takes for itself (its name, name + "Pressed", name +
// "ads") are the content's, not listed here; kPlain and kIndexedStems are what such a name may
// not be (see IsGameKey).
class SavedKeys {
public:
    // The prefix of the game keys: "qox" + "_" + name.
    static constexpr const char* kGamePrefix = "qox";

    // Game keys.
    static constexpr const char* kCash = "Cash";
    static constexpr const char* kGold = "Gold";
    static constexpr const char* kCharacterOwned = "character";   // + character index
    static constexpr const char* kSelectedBike = "SelectedBike";  // also a plain key
    static constexpr const char* kShirtOwned = "Shirt";           // + shirt + character
    static constexpr const char* kShirtSelected = "ShirtSelected";
    static constexpr const char* kShortsOwned = "Short";
    static constexpr const char* kShortsSelected = "ShortSelected";
    static constexpr const char* kBallOwned = "Ball";
    static constexpr const char* kBallSelected = "BallSelected";
    static constexpr const char* kShoeOwned = "Shoe";
    static constexpr const char* kShoeSelected = "ShoeSelected";  // also a plain key
    static constexpr const char* kIconSelected = "IconSelected";

    // Plain keys: the kit screen's equipped ids and (with an index) owned flags.
    static constexpr const char* kPlayerNo = "PlayerNo";
    static constexpr const char* kShirtNo = "ShirtNo";
    static constexpr const char* kShirtNoAd = "ShirtNoAd";
    static constexpr const char* kShortNo = "ShortNo";
    static constexpr const char* kShortNoAd = "ShortNoAd";
    static constexpr const char* kShoeNo = "ShoeNo";
    static constexpr const char* kShoeNoAd = "ShoeNoAd";
    static constexpr const char* kBallNo = "BallNo";
    // The character carousel's price shown and unlocking (its selection: kSelectedBike).
    static constexpr const char* kCarsPrice = "CarsPrice";
    static constexpr const char* kUnlocked = "Unlocked";
    // First run and settings.
    static constexpr const char* kFirstRun = "firstt";
    static constexpr const char* kSensitivity = "sensi";
    static constexpr const char* kSound = "Sound";
    static constexpr const char* kClickSound = "ClickSound";
    static constexpr const char* kPrivacy = "Privacy";
    static constexpr const char* kConsent = "Consent";
    static constexpr const char* kThrowHintSeen = "Hint_FirstPerfect";  // 1 after the first perfect throw
    // The profile.
    static constexpr const char* kProfileSaved = "Firstshow";
    static constexpr const char* kAvatar = "avatar";
    static constexpr const char* kAvatarName = "avatarName";
    // The level and the court.
    static constexpr const char* kLevel = "Levels";
    static constexpr const char* kUnlockLevels = "UnlockLevels";
    static constexpr const char* kOutDoor = "OutDoor";
    static constexpr const char* kInDoor = "InDoor";
    static constexpr const char* kInDoorButton = "InDoorBtn";
    static constexpr const char* kLevelStars = "LevelStars";  // + level index: the best win's stars
    // The level selection's bookkeeping (Preferences).
    static constexpr const char* kPrefsSound = "_sound";
    static constexpr const char* kPrefsLevel = "_Level";
    static constexpr const char* kPrefsLevelUnlock = "_LevelUnlock";
    static constexpr const char* kPrefsLevelBridge = "_LevelBridge";
    static constexpr const char* kPrefsLevelUnlockBridge = "_LevelUnlockBridge";
    static constexpr const char* kPrefsScore = "_score";
    // The seven-day reward: days claimed, the claim's day of the month and whole moment, and
    // each day's state under "Day_" + day (1..7).
    static constexpr const char* kDaysClaimed = "LastDay";
    static constexpr const char* kLastClaimDate = "LastDate";
    static constexpr const char* kLastClaimTime = "LastDayTime";
    static constexpr const char* kDayStem = "Day_";
    // The daily bonus.
    static constexpr const char* kDailyBonusDue = "DAILY_BONUS_DONT_SHOW_AGAIN";
    static constexpr const char* kDailyBonusNumber = "DAILY_BONUS_NUMBER_";
    static constexpr const char* kDailyBonusLastTime = "DAILY_BONUS_LAST_TIME_";
    static constexpr const char* kDailyRewardTimeComplete = "DailyRewardTimeComplete";
    // The fortune wheel and the chest.
    static constexpr const char* kSpinLastTime = "SPIN_DAILY_BONUS_LAST_TIME";
    static constexpr const char* kSpinRewardCollected = "SpinRewardCollected";
    static constexpr const char* kSpinOn = "SpinOn";
    static constexpr const char* kLastChestOpen = "LastChestOpen";

    // "Day_" + n: the state of day n of the seven-day reward.
    [[nodiscard]] static std::string Day(int n);

    // The plain keys a name of letters and digits could spell, for the content check that keeps a
    // designer's names (the item selector's, which name saved keys) off them. Keys holding
    // another character ("Day_1", "_sound", the game keys' "qox_", the bonus timers) cannot be
    // spelled by such a name. A key added above that is made of letters and digits alone belongs
    // here too.
    // clang-format off
    static constexpr std::array<std::string_view, 33> kPlain{
        kPlayerNo, kShirtNo, kShirtNoAd, kShortNo, kShortNoAd, kShoeNo, kShoeNoAd, kBallNo,
        kFirstRun, kSensitivity, kLevel, kOutDoor, kInDoor, kInDoorButton, kSound, kClickSound,
        kPrivacy, kConsent, kProfileSaved, kAvatar, kAvatarName, kCarsPrice, kSelectedBike,
        kShoeSelected, kUnlocked, kUnlockLevels, kDaysClaimed, kLastClaimDate, kLastClaimTime,
        kDailyRewardTimeComplete, kSpinRewardCollected, kSpinOn, kLastChestOpen};
    // clang-format on
    // Stems the game joins with an index in decimal digits ("PlayerNo" + 3).
    static constexpr std::array<std::string_view, 6> kIndexedStems{kPlayerNo, kShirtNoAd, kShortNoAd,
                                                                   kShoeNoAd, kBallNo,    kLevelStars};

    // Whether the game itself stores something under `key`: a plain key, or a stem and digits.
    [[nodiscard]] static bool IsGameKey(std::string_view key);
};
