#pragma once

#include <string>

#include "core/Singleton.h"

// The saved state of the game. Holds the names of the game keys and reads and writes them
// under the "qox_" prefix; on creation it writes the first-run defaults once per installation.
class GameConfiguration : public Singleton<GameConfiguration> {
public:
    static inline const std::string gameName = "qox";
    static inline const std::string gameCashKey = "Cash";
    static inline const std::string gameGoldKey = "Gold";
    static inline const std::string characterKey = "character";
    static inline const std::string characterSelected = "SelectedBike";
    static inline const std::string shirt = "Shirt";
    static inline const std::string shirtSelected = "ShirtSelected";
    static inline const std::string shorts = "Short";
    static inline const std::string shortSelected = "ShortSelected";
    static inline const std::string ball = "Ball";
    static inline const std::string ballSelected = "BallSelected";
    static inline const std::string shoe = "Shoe";
    static inline const std::string shoeSelected = "ShoeSelected";
    static inline const std::string iconSelected = "IconSelected";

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
