#include "scenes/RewardContent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/tween/Easing.h"

namespace {
using json = nlohmann::json;

// Reads `key` of `object` as an integer in [min, max]; a missing key keeps `out`.
bool ReadInt(const json& object, const std::string& where, const char* key, int min, int max, int& out,
             std::string& error) {
    if (!object.contains(key)) return true;
    const auto& v = object[key];
    if (!v.is_number_integer() || v.get<int64_t>() < min || v.get<int64_t>() > max) {
        error = where + "." + key + " must be a whole number from " + std::to_string(min) + " to " +
                std::to_string(max);
        return false;
    }
    out = v.get<int>();
    return true;
}

bool ReadPositive(const json& object, const std::string& where, const char* key, double max, double& out,
                  std::string& error) {
    if (!object.contains(key)) return true;
    const auto& v = object[key];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() <= 0.0 ||
        v.get<double>() > max) {
        error = where + "." + key + " must be a number above 0 and at most " +
                std::to_string(static_cast<int>(max));
        return false;
    }
    out = v.get<double>();
    return true;
}

bool CheckKeys(const json& object, const std::string& where, std::initializer_list<const char*> known,
               std::string& error) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (found) continue;
        std::string list;
        for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + k;
        error = where + "." + key + ": unknown field (known: " + list + ")";
        return false;
    }
    return true;
}

bool ReadWheel(const json& wheel, RewardContent& c, std::string& error) {
    const std::string where = "rewards.wheel";
    if (!wheel.is_object()) {
        error = where + " must be an object";
        return false;
    }
    if (!CheckKeys(wheel, where, {"sectors", "turns", "turnSeconds", "ease"}, error)) return false;
    if (wheel.contains("sectors")) {
        const auto& list = wheel["sectors"];
        if (!list.is_array() || list.size() < RewardContent::kMinSectors ||
            list.size() > RewardContent::kMaxSectors) {
            error = where + ".sectors must be a list of " + std::to_string(RewardContent::kMinSectors) +
                    " to " + std::to_string(RewardContent::kMaxSectors) + " sectors";
            return false;
        }
        c.sectors.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + ".sectors[" + std::to_string(i) + "]";
            const auto& entry = list[i];
            if (!entry.is_object()) {
                error = at + " must be an object";
                return false;
            }
            if (!CheckKeys(entry, at, {"coins", "bigWin"}, error)) return false;
            RewardContent::Sector sector;
            if (!entry.contains("coins")) {
                error = at + ".coins is missing";
                return false;
            }
            if (!ReadInt(entry, at, "coins", 1, 1'000'000, sector.coins, error)) return false;
            if (entry.contains("bigWin")) {
                if (!entry["bigWin"].is_boolean()) {
                    error = at + ".bigWin must be true or false";
                    return false;
                }
                sector.bigWin = entry["bigWin"].get<bool>();
            }
            c.sectors.push_back(sector);
        }
    }
    if (!ReadInt(wheel, where, "turns", 1, 20, c.turns, error)) return false;
    if (!ReadPositive(wheel, where, "turnSeconds", 30.0, c.turnSeconds, error)) return false;
    if (wheel.contains("ease")) {
        const auto& v = wheel["ease"];
        bool found = false;
        for (int i = 0; i < kEaseAnimCount && v.is_string(); ++i) {
            if (Easing::Name(static_cast<EaseAnim>(i)) == v.get<std::string>()) {
                c.ease = static_cast<EaseAnim>(i);
                found = true;
            }
        }
        if (!found) {
            error = where + ".ease must name an easing curve, e.g. \"EaseOutQuart\"";
            return false;
        }
    }
    return true;
}

bool ReadChest(const json& chest, RewardContent& c, std::string& error) {
    const std::string where = "rewards.chest";
    if (!chest.is_object()) {
        error = where + " must be an object";
        return false;
    }
    if (!CheckKeys(chest, where, {"waitHours", "cash"}, error)) return false;
    if (!ReadPositive(chest, where, "waitHours", 24.0 * 30.0, c.chestWaitHours, error)) return false;
    return ReadInt(chest, where, "cash", 0, 1'000'000, c.chestCash, error);
}
}  // namespace

std::optional<RewardContent> RewardContent::Read(const nlohmann::json& document, std::string& error) {
    RewardContent c;
    if (!document.contains("rewards")) return c;
    const auto& rewards = document["rewards"];
    if (!rewards.is_object()) {
        error = "rewards must be an object";
        return std::nullopt;
    }
    if (!CheckKeys(rewards, "rewards", {"wheel", "chest"}, error)) return std::nullopt;
    if (rewards.contains("wheel") && !ReadWheel(rewards["wheel"], c, error)) return std::nullopt;
    if (rewards.contains("chest") && !ReadChest(rewards["chest"], c, error)) return std::nullopt;
    return c;
}
