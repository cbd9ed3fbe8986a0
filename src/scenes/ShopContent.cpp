#include "scenes/ShopContent.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "scenes/art/BallArt.h"
#include "scenes/art/KitArt.h"

namespace {
using json = nlohmann::json;

bool Fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

bool ReadInt(const json& v, const std::string& at, int64_t min, int64_t max, int32_t& out,
             std::string& error) {
    if (!v.is_number_integer() || v.get<int64_t>() < min || v.get<int64_t>() > max)
        return Fail(
            error, at + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    out = static_cast<int32_t>(v.get<int64_t>());
    return true;
}

bool ReadMember(const json& o, const std::string& where, const char* key, int64_t min, int64_t max,
                int32_t& out, std::string& error) {
    const std::string at = where + "." + key;
    if (!o.contains(key)) return Fail(error, at + " is missing");
    return ReadInt(o[key], at, min, max, out, error);
}

bool ReadName(const json& o, const std::string& where, std::string& out, std::string& error) {
    const std::string at = where + ".name";
    if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty() ||
        o["name"].get<std::string>().size() > 24)
        return Fail(error, at + " must be a text of 1 to 24 characters");
    out = o["name"].get<std::string>();
    for (const char ch : out)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            return Fail(error, at + " may hold only letters and digits (it names saved keys)");
    return true;
}

// A price list: 1 to `max` prices, the first 0 (item 0 is always owned).
bool ReadPrices(const json& o, const std::string& where, const char* key, int max, std::vector<int32_t>& out,
                std::string& error) {
    const std::string at = where + "." + key;
    if (!o.contains(key) || !o[key].is_array() || o[key].empty() || o[key].size() > static_cast<size_t>(max))
        return Fail(error, at + " must be a list of 1 to " + std::to_string(max) + " prices");
    out.clear();
    for (size_t i = 0; i < o[key].size(); ++i) {
        int32_t price = 0;
        if (!ReadInt(o[key][i], at + "[" + std::to_string(i) + "]", 0, ShopContent::kMaxPrice, price, error))
            return false;
        out.push_back(price);
    }
    if (out.front() != 0) return Fail(error, at + "[0] must be 0: the first item of every list is free");
    return true;
}

bool ReadColour(const json& o, const std::string& where, const char* key, glm::vec4& out,
                std::string& error) {
    const std::string at = where + "." + key;
    if (!o.contains(key) || !o[key].is_string()) return Fail(error, at + " must be a colour \"#rrggbb\"");
    const std::string text = o[key].get<std::string>();
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return Fail(error, at + " must be a colour \"#rrggbb\"");
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    out = {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, 1.f};
    return true;
}

bool ReadScale(const json& o, const std::string& where, const char* key, float& out, std::string& error) {
    const std::string at = where + "." + key;
    if (!o.contains(key)) return true;
    if (!o[key].is_number() || !std::isfinite(o[key].get<double>()) || o[key].get<double>() < 0.9 ||
        o[key].get<double>() > 1.12)
        return Fail(error, at + " must be a number from 0.9 to 1.12");
    out = o[key].get<float>();
    return true;
}

bool ReadCharacter(const json& o, const std::string& where, ShopContent::Character& c, std::string& error) {
    if (!o.is_object()) return Fail(error, where + " must be an object");
    if (!ReadName(o, where, c.name, error)) return false;
    if (!ReadMember(o, where, "price", 0, ShopContent::kMaxPrice, c.price, error)) return false;
    if (!ReadColour(o, where, "skin", c.look.skin, error)) return false;
    if (!ReadColour(o, where, "hair", c.look.hair, error)) return false;
    const std::string style =
        o.contains("hairStyle") && o["hairStyle"].is_string() ? o["hairStyle"].get<std::string>() : "";
    using Hair = CharacterArt::Hair;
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
    if (!ReadPrices(o, where, "shirts", KitArt::kShirtCount, c.shirts, error)) return false;
    if (!ReadPrices(o, where, "shorts", KitArt::kShortsCount, c.shorts, error)) return false;
    return ReadPrices(o, where, "shoes", KitArt::kShoeCount, c.shoes, error);
}

bool ReadSelectorItem(const json& o, const std::string& where, int characters,
                      ShopContent::SelectorItem& item, std::string& error) {
    if (!o.is_object()) return Fail(error, where + " must be an object");
    if (!ReadName(o, where, item.name, error)) return false;
    int32_t v = 0;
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
    if (!s.is_object()) {
        error = "shop must be an object with characters, balls and selector";
        return std::nullopt;
    }
    for (const auto& [key, value] : s.items())
        if (key != "characters" && key != "balls" && key != "selector") {
            error = "shop." + key + ": unknown field (known: characters, balls, selector)";
            return std::nullopt;
        }
    if (!s.contains("characters") || !s["characters"].is_array() || s["characters"].empty() ||
        s["characters"].size() > static_cast<size_t>(kMaxCharacters)) {
        error = "shop.characters must be a list of 1 to " + std::to_string(kMaxCharacters) + " characters";
        return std::nullopt;
    }
    for (size_t i = 0; i < s["characters"].size(); ++i) {
        Character c;
        if (!ReadCharacter(s["characters"][i], "shop.characters[" + std::to_string(i) + "]", c, error))
            return std::nullopt;
        shop.characters.push_back(std::move(c));
    }
    if (shop.characters.front().price != 0) {
        error = "shop.characters[0].price must be 0: the first character is free";
        return std::nullopt;
    }
    if (!ReadPrices(s, "shop", "balls", BallArt::kSkinCount, shop.balls, error)) return std::nullopt;
    if (s.contains("selector")) {
        if (!s["selector"].is_array() || s["selector"].empty() || s["selector"].size() > 10) {
            error = "shop.selector must be a list of 1 to 10 items";
            return std::nullopt;
        }
        std::set<std::string> names;
        for (size_t i = 0; i < s["selector"].size(); ++i) {
            const std::string where = "shop.selector[" + std::to_string(i) + "]";
            SelectorItem item;
            if (!ReadSelectorItem(s["selector"][i], where, static_cast<int>(shop.characters.size()), item,
                                  error))
                return std::nullopt;
            if (!names.insert(item.name).second) {
                error = where + ".name \"" + item.name + "\" is used twice (it names saved keys)";
                return std::nullopt;
            }
            shop.selector.push_back(item);
        }
    }
    return shop;
}
