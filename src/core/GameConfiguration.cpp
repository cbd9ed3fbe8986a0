/*
 * Stores the game's values in Prefs under prefixed names. The getters and setters build each name
 * through GameKey, so callers pass the bare key; Awake also writes two plain keys directly.
 * Nothing here calls Prefs::Save.
 */
#include "core/GameConfiguration.h"

#include <algorithm>
#include <cstdint>

#include "platform/prefs/Prefs.h"

std::string GameConfiguration::GameKey(const std::string& key) {
    return std::string(SavedKeys::kGamePrefix) + "_" + key;
}

int GameConfiguration::GetIntegerGameKeyValue(const std::string& key) {
    return Prefs::GetInt(GameKey(key));
}

void GameConfiguration::SetIntegerGameKeyValue(const std::string& key, int value) {
    Prefs::SetInt(GameKey(key), value);
}

int GameConfiguration::GetIntegerPrefsValue(const std::string& key) {
    return GetIntegerGameKeyValue(key);
}

void GameConfiguration::SetIntegerPrefsValue(const std::string& key, int value) {
    SetIntegerGameKeyValue(key, value);
}

std::string GameConfiguration::GetStringPrefsValue(const std::string& key) {
    return Prefs::GetString(GameKey(key), "null");
}

void GameConfiguration::SetStringPrefsValue(const std::string& key, const std::string& value) {
    Prefs::SetString(GameKey(key), value);
}

void GameConfiguration::SetVariableIntegerGameKeyValue(const std::string& keyName, int value) {
    // Widened and saturated so that a huge amount (or a tampered balance) cannot wrap around.
    const int64_t sum = static_cast<int64_t>(GetIntegerGameKeyValue(keyName)) + value;
    // A balance of 2147483647 plus 1 stays at 2147483647.
    SetIntegerGameKeyValue(keyName, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    // A negative sum is stored first, then overwritten: 30 with -50 added leaves -20, then 0.
    if (GetIntegerGameKeyValue(keyName) <= 0) SetIntegerGameKeyValue(keyName, 0);
}

void GameConfiguration::Awake() {
    Singleton::Awake();
    // The marker is a plain key without the prefix; once it is nonzero, later starts return here
    // and keep the player's own sensitivity.
    if (Prefs::GetInt(SavedKeys::kFirstRun) != 0) return;
    Prefs::SetInt(SavedKeys::kFirstRun, 1);
    Prefs::SetFloat(SavedKeys::kSensitivity, 1.7f);
    using K = SavedKeys;
    // Index 0 of each kind starts at 1, under names such as "qox_Shirt0".
    for (const char* name : {K::kCharacterOwned, K::kShirtOwned, K::kShortsOwned, K::kBallOwned,
                             K::kShoeOwned, K::kIconSelected})
        SetIntegerGameKeyValue(std::string(name) + "0", 1);
}
