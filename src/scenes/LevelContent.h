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
// Limits: kMinLevels to kMaxLevels levels; balls 1 to kMaxBalls; target 1 to balls; shootPoint
// on the court between the walls (|x| <= kMaxShootX, kMinShootZ <= z < 0, in metres) and at least
// CourtLayout::kMinShotDistance from the hoop. A file without "levels" is refused.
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
    // A load of the shooting level builds only the level played, so this bounds the content only.
    static constexpr int kMaxLevels = 100;
    // Inside the side walls and in front of the far end of the floor.
    static constexpr float kMaxShootX = 9.f;
    static constexpr float kMinShootZ = -19.f;

    std::vector<Level> levels;

    // Reads the "levels" member of the content document. On a missing or bad value returns
    // nullopt with a message naming the field, e.g. "levels[2].balls: expected ...".
    static std::optional<LevelContent> Read(const nlohmann::json& document, std::string& error);
};
