/*
 * Turns the content document's level list into checked values, stopping at the first entry that
 * fails. Each entry passes through its fields in a fixed order, because later checks use values
 * stored by earlier ones: the target is bounded by the balls, and the reach test needs the whole
 * floor point. The error string carries the reason back to the caller.
 */
#include "scenes/LevelContent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "gameplay/BallLauncher.h"
#include "scenes/ContentReader.h"
#include "scenes/CourtLayout.h"

namespace {
using R = ContentReader;

bool ReadLevel(const nlohmann::json& entry, const std::string& where, LevelContent::Level& level,
               std::string& error) {
    if (!R::RequireObject(entry, where, error)) return false;
    const nlohmann::json* balls = R::RequireMember(entry, where, "balls", error);
    if (!balls || !R::RequireIntInRange(*balls, R::Field(where, "balls"), 1, LevelContent::kMaxBalls,
                                        level.balls, error))
        return false;
    // The balls must already be stored, since they are the upper bound here: with 6 balls, a
    // target of 7 is refused.
    const nlohmann::json* target = R::RequireMember(entry, where, "target", error);
    // No more goals than balls: the level could not be won.
    if (!target ||
        !R::RequireIntInRange(*target, R::Field(where, "target"), 1, level.balls, level.target, error))
        return false;
    const std::string at = R::Field(where, "shootPoint");
    const nlohmann::json* point = R::RequireMember(entry, where, "shootPoint", error);
    if (!point || !R::RequireObject(*point, at, error)) return false;
    const nlohmann::json* x = R::RequireMember(*point, at, "x", error);
    if (!x || !R::RequireFiniteInRange(*x, R::Field(at, "x"), -LevelContent::kMaxShootX,
                                       LevelContent::kMaxShootX, level.shootPoint.x, error, "metres"))
        return false;
    const nlohmann::json* z = R::RequireMember(*point, at, "z", error);
    if (!z || !R::RequireFiniteInRange(*z, R::Field(at, "z"), LevelContent::kMinShootZ, 0.0,
                                       level.shootPoint.y, error, "metres"))
        return false;
    // The range above ends at 0.0, so this test keeps z strictly negative. The hoop is the origin,
    // so the vector's length is the distance: (0, -7) is 7 m away.
    if (level.shootPoint.y >= 0.f || glm::length(level.shootPoint) < CourtLayout::kMinShotDistance) {
        error = at + ": expected a point in front of the hoop (z below 0) and at least " +
                std::to_string(static_cast<int>(CourtLayout::kMinShotDistance)) + " m from it";
        return false;
    }
    if (!CourtLayout::LaunchPitch(CourtLayout::ReleasePoint(level.shootPoint), CourtLayout::RingCentre(),
                                  BallLauncher::kPerfectSpeed)) {
        error = at + ": expected a point in reach of a perfect throw";
        return false;
    }
    return true;
}
}  // namespace

std::optional<LevelContent> LevelContent::Read(const nlohmann::json& document, std::string& error) {
    const nlohmann::json* list = R::RequireMember(document, "", "levels", error);
    if (!list || !R::RequireList(*list, "levels", kMinLevels, kMaxLevels, "levels", error))
        return std::nullopt;
    LevelContent content;
    // Sized up front so each entry fills the slot of its own index; a failure drops the whole
    // content, including levels already read.
    content.levels.resize(list->size());
    for (size_t i = 0; i < list->size(); ++i)
        if (!ReadLevel((*list)[i], R::Item("levels", i), content.levels[i], error)) return std::nullopt;
    return content;
}
