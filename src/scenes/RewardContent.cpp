/*
 * Turns the optional "rewards" section of the content document into a RewardContent. Reading
 * starts from the type's default values and overwrites just the fields the document holds, so a
 * partial section is valid. Each sub-section has its own reader, which returns false on the first
 * problem with the message left in the shared error string. The public entry point then returns
 * nullopt, so a half-filled result never reaches the caller.
 */
#include "scenes/RewardContent.h"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/tween/Easing.h"
#include "scenes/ContentReader.h"

namespace {
using json = nlohmann::json;
using R = ContentReader;

// Refuses a misspelt key instead of letting its default apply silently. A key "turn" in the wheel,
// for example, gives "unknown field (known: sectors, turns, turnSeconds, ease)". It stops at the
// first unknown key, and callers check that the value is an object beforehand.
bool CheckKeys(const json& object, const std::string& where, std::initializer_list<const char*> known,
               std::string& error) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (found) continue;
        std::string list;
        for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + k;
        error = R::Field(where, key) + ": unknown field (known: " + list + ")";
        return false;
    }
    return true;
}

bool ReadSector(const json& entry, const std::string& at, RewardContent::Sector& sector, std::string& error) {
    if (!R::RequireObject(entry, at, error) || !CheckKeys(entry, at, {"coins", "bigWin"}, error))
        return false;
    const json* coins = R::RequireMember(entry, at, "coins", error);
    // The null test must come first, since a missing "coins" leaves nothing to dereference.
    if (!coins || !R::RequireIntInRange(*coins, R::Field(at, "coins"), 1, 1'000'000, sector.coins, error))
        return false;
    // "bigWin" may be left out, and the sector then keeps its default. The contains test has to
    // precede the lookup, because operator[] on a const json must not be given an absent key.
    return !entry.contains("bigWin") ||
           R::RequireBool(entry["bigWin"], R::Field(at, "bigWin"), sector.bigWin, error);
}

bool ReadWheel(const json& wheel, RewardContent& c, std::string& error) {
    const std::string where = "rewards.wheel";
    if (!R::RequireObject(wheel, where, error) ||
        !CheckKeys(wheel, where, {"sectors", "turns", "turnSeconds", "ease"}, error))
        return false;
    if (wheel.contains("sectors")) {
        const std::string at = R::Field(where, "sectors");
        const json& list = wheel["sectors"];
        if (!R::RequireList(list, at, RewardContent::kMinSectors, RewardContent::kMaxSectors, "sectors",
                            error))
            return false;
        // The document's sectors replace the default ones as a whole; without the clear they would
        // be appended to them.
        c.sectors.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            // A fresh sector for each entry, so a "bigWin" set by one does not carry over to the
            // next that omits it.
            RewardContent::Sector sector;
            if (!ReadSector(list[i], R::Item(at, i), sector, error)) return false;
            c.sectors.push_back(sector);
        }
    }
    if (wheel.contains("turns") &&
        !R::RequireIntInRange(wheel["turns"], R::Field(where, "turns"), 1, 20, c.turns, error))
        return false;
    if (wheel.contains("turnSeconds") &&
        !R::RequireFiniteInRange(wheel["turnSeconds"], R::Field(where, "turnSeconds"), 0.1, 30.0,
                                 c.turnSeconds, error, "seconds"))
        return false;
    if (wheel.contains("ease")) {
        const std::string at = R::Field(where, "ease");
        std::string name;
        if (!R::RequireText(wheel["ease"], at, name, error)) return false;
        // Finds the curve by exact name, which relies on the enum's values running from 0 to
        // kEaseAnimCount - 1 without gaps.
        for (int i = 0; i < kEaseAnimCount; ++i) {
            if (Easing::Name(static_cast<EaseAnim>(i)) != name) continue;
            c.ease = static_cast<EaseAnim>(i);
            // A match ends the whole function, so a field read below this block would be skipped
            // whenever "ease" is valid.
            return true;
        }
        error = at + ": expected the name of an easing curve, e.g. \"EaseOutQuart\"";
        return false;
    }
    return true;
}

bool ReadChest(const json& chest, RewardContent& c, std::string& error) {
    const std::string where = "rewards.chest";
    if (!R::RequireObject(chest, where, error) || !CheckKeys(chest, where, {"waitHours", "cash"}, error))
        return false;
    // The wait runs from 0.01 hours, which is 36 seconds, to 720 hours, which is 30 days.
    if (chest.contains("waitHours") &&
        !R::RequireFiniteInRange(chest["waitHours"], R::Field(where, "waitHours"), 0.01, 24.0 * 30.0,
                                 c.chestWaitHours, error, "hours"))
        return false;
    return !chest.contains("cash") ||
           R::RequireIntInRange(chest["cash"], R::Field(where, "cash"), 0, 1'000'000, c.chestCash, error);
}

bool ReadDaily(const json& daily, RewardContent& c, std::string& error) {
    const std::string where = "rewards.daily";
    if (!R::RequireObject(daily, where, error) || !CheckKeys(daily, where, {"cash"}, error)) return false;
    if (!daily.contains("cash")) return true;
    // One amount a day of the calendar: a list of another length has no day to pay or no amount.
    const std::string at = R::Field(where, "cash");
    const json& list = daily["cash"];
    // Equal lower and upper limits demand exactly kDays entries, which also keeps the index into
    // dailyCash below within the calendar's days.
    if (!R::RequireList(list, at, Daily::kDays, Daily::kDays, "amounts, one a day", error)) return false;
    for (size_t i = 0; i < list.size(); ++i)
        if (!R::RequireIntInRange(list[i], R::Item(at, i), 0, 1'000'000, c.dailyCash[i], error)) return false;
    return true;
}
}  // namespace

std::optional<RewardContent> RewardContent::Read(const nlohmann::json& document, std::string& error) {
    RewardContent c;
    // A document without the section is not an error: the defaults are returned and the error
    // string is left untouched.
    if (!document.contains("rewards")) return c;
    const json& rewards = document["rewards"];
    if (!R::RequireObject(rewards, "rewards", error) ||
        !CheckKeys(rewards, "rewards", {"wheel", "chest", "daily"}, error))
        return std::nullopt;
    if (rewards.contains("wheel") && !ReadWheel(rewards["wheel"], c, error)) return std::nullopt;
    if (rewards.contains("chest") && !ReadChest(rewards["chest"], c, error)) return std::nullopt;
    if (rewards.contains("daily") && !ReadDaily(rewards["daily"], c, error)) return std::nullopt;
    return c;
}
