#pragma once

#include <string>

#include "core/SavedKeys.h"
#include "core/Singleton.h"

// The saved state of the game: reads and writes the game keys (SavedKeys) under the "qox_"
// prefix; on creation it writes the first-run defaults once per installation.
class GameConfiguration : public Singleton<GameConfiguration> {
public:
    // The old names of the game keys, kept for the callers not yet moved to SavedKeys.
    static inline const std::string gameName = SavedKeys::kGamePrefix;
    static inline const std::string gameCashKey = SavedKeys::kCash;
    static inline const std::string gameGoldKey = SavedKeys::kGold;
    static inline const std::string characterKey = SavedKeys::kCharacterOwned;
    static inline const std::string characterSelected = SavedKeys::kSelectedBike;
    static inline const std::string shirt = SavedKeys::kShirtOwned;
    static inline const std::string shirtSelected = SavedKeys::kShirtSelected;
    static inline const std::string shorts = SavedKeys::kShortsOwned;
    static inline const std::string shortSelected = SavedKeys::kShortsSelected;
    static inline const std::string ball = SavedKeys::kBallOwned;
    static inline const std::string ballSelected = SavedKeys::kBallSelected;
    static inline const std::string shoe = SavedKeys::kShoeOwned;
    static inline const std::string shoeSelected = SavedKeys::kShoeSelected;
    static inline const std::string iconSelected = SavedKeys::kIconSelected;

    // The stored key of a game key: "qox" + "_" + key.
    [[nodiscard]] static std::string GameKey(const std::string& key);

    [[nodiscard]] static int GetIntegerGameKeyValue(const std::string& key);
    static void SetIntegerGameKeyValue(const std::string& key, int value);
    [[nodiscard]] static int GetIntegerPrefsValue(const std::string& key);
    static void SetIntegerPrefsValue(const std::string& key, int value);
    // A missing text game key reads as "null".
    [[nodiscard]] static std::string GetStringPrefsValue(const std::string& key);
    static void SetStringPrefsValue(const std::string& key, const std::string& value);
    // Adds value (may be negative) and clamps the result at 0.
    static void SetVariableIntegerGameKeyValue(const std::string& keyName, int value);

    void Awake() override;
};
