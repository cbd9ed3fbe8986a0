#pragma once

#include <cstdint>
#include <string>

// Static facade over the current engine's preference store, for game code:
// `Prefs::SetInt("firstt", 1)`. A missing key reads as the given default.
class Prefs {
public:
    [[nodiscard]] static int32_t GetInt(const std::string& key, int32_t def = 0);
    [[nodiscard]] static float GetFloat(const std::string& key, float def = 0.f);
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    [[nodiscard]] static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every change to disk at once.
    static void Save();
};
