/*
 * Builds the day keys and tests names against the catalogue's two lists.
 */
#include "core/SavedKeys.h"

#include <algorithm>

std::string SavedKeys::Day(int n) {
    return kDayStem + std::to_string(n);
}

bool SavedKeys::IsGameKey(std::string_view key) {
    if (std::find(kPlain.begin(), kPlain.end(), key) != kPlain.end()) return true;
    return std::any_of(kIndexedStems.begin(), kIndexedStems.end(), [key](std::string_view stem) {
        // At least one character must follow the stem: all_of accepts an empty index, so bare
        // "LevelStars" would otherwise match.
        if (key.size() <= stem.size() || key.substr(0, stem.size()) != stem) return false;
        const std::string_view index = key.substr(stem.size());
        return std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}
