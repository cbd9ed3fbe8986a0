#include "scenes/LevelContent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "gameplay/BallLauncher.h"
#include "scenes/CourtLayout.h"

namespace {
bool ReadCount(const nlohmann::json& level, const std::string& where, const char* key, int max, int& out,
               std::string& error) {
    const std::string at = where + "." + key;
    if (!level.contains(key)) {
        error = at + " is missing";
        return false;
    }
    const auto& v = level[key];
    if (!v.is_number_integer() || v.get<int64_t>() <= 0) {
        error = at + " must be a positive integer";
        return false;
    }
    if (v.get<int64_t>() > max) {
        error = at + " must be at most " + std::to_string(max);
        return false;
    }
    out = v.get<int>();
    return true;
}

bool ReadCoordinate(const nlohmann::json& point, const std::string& where, const char* key, float& out,
                    std::string& error) {
    const std::string at = where + "." + key;
    if (!point.contains(key) || !point[key].is_number() || !std::isfinite(point[key].get<double>())) {
        error = at + " must be a number (metres)";
        return false;
    }
    out = point[key].get<float>();
    return true;
}
}  // namespace

std::optional<LevelContent> LevelContent::Read(const nlohmann::json& document, std::string& error) {
    LevelContent content;
    if (!document.contains("levels")) return content;
    const auto& list = document["levels"];
    if (!list.is_array() || list.size() < static_cast<size_t>(kMinLevels)) {
        error = "levels must be a list of at least " + std::to_string(kMinLevels) + " levels";
        return std::nullopt;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "levels[" + std::to_string(i) + "]";
        const auto& entry = list[i];
        if (!entry.is_object()) {
            error = where + " must be an object";
            return std::nullopt;
        }
        Level level;
        if (!ReadCount(entry, where, "balls", kMaxBalls, level.balls, error)) return std::nullopt;
        if (!ReadCount(entry, where, "target", kMaxBalls, level.target, error)) return std::nullopt;
        if (level.target > level.balls) {
            error = where + ".target must not exceed its balls (" + std::to_string(level.balls) + ")";
            return std::nullopt;
        }
        const std::string at = where + ".shootPoint";
        if (!entry.contains("shootPoint") || !entry["shootPoint"].is_object()) {
            error = at + " must be an object with x and z";
            return std::nullopt;
        }
        if (!ReadCoordinate(entry["shootPoint"], at, "x", level.shootPoint.x, error)) return std::nullopt;
        if (!ReadCoordinate(entry["shootPoint"], at, "z", level.shootPoint.y, error)) return std::nullopt;
        if (level.shootPoint.y >= 0.f || glm::length(level.shootPoint) < CourtLayout::kMinShotDistance) {
            error = at + " must be in front of the hoop (z below 0) and at least " +
                    std::to_string(static_cast<int>(CourtLayout::kMinShotDistance)) + " m from it";
            return std::nullopt;
        }
        if (!CourtLayout::LaunchPitch(CourtLayout::ReleasePoint(level.shootPoint), CourtLayout::RingCentre(),
                                      BallLauncher::kPerfectSpeed)) {
            error = at + " is out of reach of a perfect throw";
            return std::nullopt;
        }
        content.levels.push_back(level);
    }
    return content;
}
