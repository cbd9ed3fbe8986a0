/*
 * Turns a stored item number into one that can index the level's models. The number passes a range
 * check and then an ownership check, and a failure of either falls back to item 0 with a warning.
 */
#include "gameplay/WornKit.h"

#include <set>
#include <string>
#include <utility>

#include "customization/ItemCategory.h"
#include "platform/app/Debug.h"
#include "platform/prefs/Prefs.h"

namespace {
const std::string& EquippedKey(WornKit::Category c) {
    return ItemCategory::Of(c).wornKey;
}

// Once per category and stored value: the level asks on every load and for every model.
void WarnOnce(WornKit::Category c, int stored, const char* why) {
    static std::set<std::pair<WornKit::Category, int>> warned;
    // The emplace reports false when the pair is already in the set.
    if (!warned.emplace(c, stored).second) return;
    Debug::LogWarning("Stored " + EquippedKey(c) + " " + std::to_string(stored) + " " + why +
                      "; wearing item 0");
}
}  // namespace

int WornKit::Of(Category category, int count) {
    const int stored = Prefs::GetInt(EquippedKey(category));
    if (stored == 0) return 0;
    // Ids run from 0 to count - 1, so with 5 items a stored 5 is refused.
    if (stored < 0 || stored >= count) {
        WarnOnce(category, stored, "is not on sale");
        return 0;
    }
    if (!Character_BallCustomization::Owns(category, stored)) {
        WarnOnce(category, stored, "is not owned");
        return 0;
    }
    return stored;
}
