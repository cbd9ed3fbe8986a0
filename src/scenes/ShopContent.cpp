/*
 * Turns the shop section of the content document into a ShopContent, stopping at the first bad
 * value with a message that holds its path. Small readers each check one field and return false on
 * failure, and that false passes up through ReadCharacter and ReadSelectorItem to Read. Characters
 * are read before the selector, because a selector item's character index is checked against their
 * number. The shop is built in a local object, so a caller gets a complete one or none, even
 * though a failed reader may leave its output half filled.
 */
#include "scenes/ShopContent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/SavedKeys.h"
#include "scenes/ContentReader.h"
#include "scenes/art/KitArt.h"

namespace {
using json = nlohmann::json;
using R = ContentReader;

// Returns false every time, so a reader can set the message and give up in a single return
// statement.
bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

bool ReadMember(const json& o, const std::string& where, const char* key, int min, int max, int32_t& out,
                std::string& error) {
    const json* v = R::RequireMember(o, where, key, error);
    int value = 0;
    // The null test has to come first, as the range check dereferences v. `out` is written only
    // after both pass, so a bad value leaves it as it was.
    if (!v || !R::RequireIntInRange(*v, R::Field(where, key), min, max, value, error)) return false;
    out = value;
    return true;
}

bool ReadName(const json& o, const std::string& where, std::string& out, std::string& error) {
    const json* v = R::RequireMember(o, where, "name", error);
    const std::string at = R::Field(where, "name");
    if (!v || !R::RequireText(*v, at, out, error, 24)) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte of non-ASCII text
    // can be. "Jay2" passes, while "Big Jay" stops at the space.
    for (const char ch : out)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            return Fail(error,
                        at + ": expected letters and digits only (it names saved keys), got \"" + out + "\"");
    return true;
}

// A price list: 1 to `max` prices, the first 0 (item 0 is always owned).
bool ReadPrices(const json& o, const std::string& where, const char* key, int max, std::vector<int32_t>& out,
                std::string& error) {
    const json* list = R::RequireMember(o, where, key, error);
    const std::string at = R::Field(where, key);
    // The minimum of one price is what lets out.front() be read after the loop.
    if (!list || !R::RequireList(*list, at, 1, static_cast<size_t>(max), "prices", error)) return false;
    out.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        int price = 0;
        if (!R::RequireIntInRange((*list)[i], R::Item(at, i), 0, ShopContent::kMaxPrice, price, error))
            return false;
        // Prices are added in list order, so an item's id is its index: with [0, 120, 150], item 2
        // costs 150. Skipping an entry here would shift every later id.
        out.push_back(price);
    }
    if (out.front() != 0)
        return Fail(error, R::Item(at, 0) + ": expected 0, as the first item of every list is free");
    return true;
}

bool ReadColour(const json& o, const std::string& where, const char* key, glm::vec4& out,
                std::string& error) {
    const json* v = R::RequireMember(o, where, key, error);
    const std::string at = R::Field(where, key);
    std::string text;
    if (!v || !R::RequireText(*v, at, text, error, 7)) return false;
    // The length is tested before text[0] is read, and the digit search starts at 1 to step over
    // the '#'. What gets through is exactly six hex digits, so stoul below can neither throw nor
    // overflow.
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return Fail(error, at + ": expected a colour \"#rrggbb\", got \"" + text + "\"");
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    // Red is the top byte, then green, then blue. "#dea37d" splits into 222, 163 and 125, which
    // gives about 0.87, 0.64 and 0.49, with alpha fixed at 1.
    out = {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, 1.f};
    return true;
}

// The field is optional: when it is missing, `out` is left alone and the look keeps its own
// default. A value that is present must lie from 0.9 to 1.12, so 1.2 is an error and is not
// clamped.
bool ReadScale(const json& o, const std::string& where, const char* key, float& out, std::string& error) {
    if (!o.contains(key)) return true;
    return R::RequireFiniteInRange(o[key], R::Field(where, key), 0.9, 1.12, out, error);
}

bool ReadCharacter(const json& o, const std::string& where, ShopContent::Character& c, std::string& error) {
    if (!R::RequireObject(o, where, error)) return false;
    if (!ReadName(o, where, c.name, error)) return false;
    if (!ReadMember(o, where, "price", 0, ShopContent::kMaxPrice, c.price, error)) return false;
    if (!ReadColour(o, where, "skin", c.look.skin, error)) return false;
    if (!ReadColour(o, where, "hair", c.look.hair, error)) return false;
    const std::string style =
        o.contains("hairStyle") && o["hairStyle"].is_string() ? o["hairStyle"].get<std::string>() : "";
    using Hair = CharacterArt::Hair;
    // The match is exact and case counts, so "Crop" is refused.
    if (style == "crop")
        c.look.hairStyle = Hair::Crop;
    else if (style == "buzz")
        c.look.hairStyle = Hair::Buzz;
    else if (style == "afro")
        c.look.hairStyle = Hair::Afro;
    else if (style == "mohawk")
        c.look.hairStyle = Hair::Mohawk;
    else
        return Fail(error, where + ".hairStyle must be one of crop, buzz, afro, mohawk");
    if (!ReadScale(o, where, "height", c.look.height, error)) return false;
    if (!ReadScale(o, where, "width", c.look.width, error)) return false;
    // The kit's lists, one per category held by each character.
    for (const ItemCategory& category : ItemCategory::All())
        if (category.kitPrices &&
            !ReadPrices(o, where, category.contentField, category.maxItems, c.*category.kitPrices, error))
            return false;
    return true;
}

// The saved keys an item selector's item is kept under (MainMenuManager).
std::array<std::string, 3> SelectorKeys(const std::string& name) {
    // "Rookie" gives "Rookie", "RookiePressed" and "Rookieads". The clash checks in Read cover
    // just the keys listed here, so this list has to match what is really saved.
    return {name, name + "Pressed", name + "ads"};
}

bool ReadSelectorItem(const json& o, const std::string& where, int characters,
                      ShopContent::SelectorItem& item, std::string& error) {
    if (!R::RequireObject(o, where, error)) return false;
    if (!ReadName(o, where, item.name, error)) return false;
    // A go-between for the int fields, as ReadMember writes through an int32_t reference.
    int32_t v = 0;
    // The upper bound is the last valid index: with three characters, 0 to 2 are accepted.
    if (!ReadMember(o, where, "character", 0, characters - 1, v, error)) return false;
    item.character = v;
    if (!ReadMember(o, where, "shirt", 0, KitArt::kShirtCount - 1, v, error)) return false;
    item.shirt = v;
    if (!ReadMember(o, where, "price", 0, ShopContent::kMaxPrice, item.price, error)) return false;
    if (!ReadMember(o, where, "ads", 0, ShopContent::kMaxAds, item.ads, error)) return false;
    return ReadMember(o, where, "shoesPrice", 0, ShopContent::kMaxPrice, item.shoesPrice, error);
}
}  // namespace

std::optional<ShopContent> ShopContent::Read(const json& document, std::string& error) {
    ShopContent shop;
    if (!document.contains("shop")) return shop;
    const json& s = document["shop"];
    if (!R::RequireObject(s, "shop", error)) return std::nullopt;
    // The characters, a list per category the shop holds once for all, and the item selector.
    const char* const charactersField = ItemCategory::Of(ItemCategory::Kind::Character).contentField;
    // The known names come from the same category table that drives the reading below, so a new
    // row with shop prices is both accepted and read without a change here.
    std::vector<std::string> known = {charactersField};
    for (const ItemCategory& category : ItemCategory::All())
        if (category.shopPrices) known.emplace_back(category.contentField);
    known.emplace_back("selector");
    // An unknown key is an error, so a misspelt "ball" is reported along with the known names
    // instead of being passed over.
    for (const auto& [key, value] : s.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            std::string names;
            for (const std::string& name : known) names += (names.empty() ? "" : ", ") + name;
            error = R::Field("shop", key) + ": unknown field (known: " + names + ")";
            return std::nullopt;
        }
    const json* characters = R::RequireMember(s, "shop", charactersField, error);
    const std::string charactersAt = R::Field("shop", charactersField);
    if (!characters || !R::RequireList(*characters, charactersAt, 1, kMaxCharacters, "characters", error))
        return std::nullopt;
    for (size_t i = 0; i < characters->size(); ++i) {
        Character c;
        if (!ReadCharacter((*characters)[i], R::Item(charactersAt, i), c, error)) return std::nullopt;
        shop.characters.push_back(std::move(c));
    }
    // The list check above ensures at least one character, so front() has something to return.
    if (shop.characters.front().price != 0) {
        error = "shop.characters[0].price: expected 0, as the first character is free";
        return std::nullopt;
    }
    for (const ItemCategory& category : ItemCategory::All())
        if (category.shopPrices && !ReadPrices(s, "shop", category.contentField, category.maxItems,
                                               shop.*category.shopPrices, error))
            return std::nullopt;
    // The selector is optional; without it the shop is returned with its characters and prices and
    // no selector items.
    if (!s.contains("selector")) return shop;
    if (!R::RequireList(s["selector"], "shop.selector", 1, 10, "items", error)) return std::nullopt;
    std::set<std::string> names;
    // Every saved key an item's name makes, and the item that makes it.
    std::map<std::string, size_t> itemKeys;
    for (size_t i = 0; i < s["selector"].size(); ++i) {
        const std::string where = R::Item("shop.selector", i);
        SelectorItem item;
        if (!ReadSelectorItem(s["selector"][i], where, static_cast<int>(shop.characters.size()), item, error))
            return std::nullopt;
        // insert reports false for a name already in the set. This runs before the key checks,
        // since a repeated name would otherwise be reported as a clash of keys.
        if (!names.insert(item.name).second) {
            error = R::Field(where, "name") +
                    ": expected a name not used before (it names saved keys), got \"" + item.name +
                    "\" twice";
            return std::nullopt;
        }
        for (const std::string& key : SelectorKeys(item.name)) {
            const std::string field = R::Field(where, "name");
            if (SavedKeys::IsGameKey(key)) {
                error = field + ": expected a name whose saved keys are not the game's own, got \"" +
                        item.name + "\" (its key \"" + key + "\" is one)";
                return std::nullopt;
            }
            // Different names can still make the same key: if item 0 is "Jay" and item 1 is
            // "Jayads", both make "Jayads". emplace keeps the first entry, so `at` leads to the
            // earlier item for the message. The three keys of one name always differ, so an item
            // cannot clash with itself.
            if (const auto [at, added] = itemKeys.emplace(key, i); !added) {
                error = field + ": expected a name whose saved keys no other item makes, got \"" + item.name +
                        "\" (its key \"" + key + "\" is also made by " +
                        R::Item("shop.selector", at->second) + ")";
                return std::nullopt;
            }
        }
        shop.selector.push_back(item);
    }
    return shop;
}
