/*
 * Works out a round's stars and keeps each level's best under its own key; Record compares against
 * Stored, so both share one range check.
 */
#include "gameplay/RoundStars.h"

#include <algorithm>
#include <string>

#include "core/SavedKeys.h"
#include "platform/app/Debug.h"
#include "platform/prefs/Prefs.h"

namespace {
std::string KeyOf(int level) {
    return std::string(SavedKeys::kLevelStars) + std::to_string(level);
}
}  // namespace

int RoundStars::For(int perfectThrows, int throws, int ballsLeft) {
    // With 4 perfect throws of 4 and 1 ball left this gives 1 + 1 + 1 = 3; with 3 perfect of 4 and
    // none left, 1.
    return 1 + (ballsLeft > 0 ? 1 : 0) + (perfectThrows >= throws ? 1 : 0);
}

int RoundStars::Stored(int level) {
    if (level < 0) return 0;
    const std::string key = KeyOf(level);
    const int stored = Prefs::GetInt(key, 0);
    // 0 passes too: it is the default for a level with nothing saved, so that case logs no
    // warning.
    if (stored >= 0 && stored <= kMaxStars) return stored;
    Debug::LogWarning("Saved stars \"" + key + "\" read " + std::to_string(stored) +
                      ", not 0 to 3: the level shows no stars until it is won again");
    return 0;
}

int RoundStars::Record(int level, int stars) {
    if (level < 0) return 0;
    const int best = Stored(level);
    const int earned = std::clamp(stars, 1, kMaxStars);
    if (earned <= best) return best;
    Prefs::SetInt(KeyOf(level), earned);
    return earned;
}
