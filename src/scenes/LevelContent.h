#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

// The "levels" section of content/game.json: one entry per level index, each with the balls it
// grants, the goals it demands and the floor point the shooter stands on (the hoop is at the
// origin, its backboard towards +z). Every level must be in reach of a perfect throw.
//   "levels": [ { "balls": 6, "target": 3, "shootPoint": { "x": 0, "z": -7 } }, ... ]
class LevelContent {
public:
    struct Level {
        int balls = 0;
        int target = 0;
        glm::vec2 shootPoint{0.f};  // x, z on the floor
    };

    // The HUD has this many ball icons.
    static constexpr int kMaxBalls = 10;
    // The main menu plays index 0 and Next goes up to index 4, so those must exist.
    static constexpr int kMinLevels = 5;

    std::vector<Level> levels;

    // Reads the "levels" member of the content document; absent, there are no levels. On a bad
    // value returns nullopt with a message naming the field, e.g. "levels[2].balls ...".
    static std::optional<LevelContent> Read(const nlohmann::json& document, std::string& error);
};
