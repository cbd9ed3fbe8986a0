/*
 * Turns the optional "links" section into checked menu addresses and adds query keys to addresses.
 * Read starts from the built-in defaults and replaces one field per recognised key, after
 * IsSafeAddress has accepted the text; the first bad entry ends it with an error and no partial
 * result. WithQuery relies on Read having refused a store address with a fragment.
 */
#include "menu/MenuLinks.h"

#include <nlohmann/json.hpp>

namespace {
constexpr size_t kMaxAddressLength = 2048;

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

// Checks length, scheme, characters and host in that order; `why` is written only on refusal. The
// scheme comparison is case-sensitive, so capitals there are refused.
bool MenuLinks::IsSafeAddress(const std::string& address, std::string& why) {
    if (address.size() > kMaxAddressLength) {
        why = "longer than " + std::to_string(kMaxAddressLength) + " characters";
        return false;
    }
    size_t schemeEnd = 0;
    if (StartsWith(address, "https://"))
        schemeEnd = 8;
    else if (StartsWith(address, "http://"))
        schemeEnd = 7;
    else {
        why = "expected an address starting with https:// or http://";
        return false;
    }
    // The byte is read as unsigned so that non-ASCII bytes compare as 0x80 and up, not as negative
    // values.
    for (const unsigned char c : address) {
        // Nothing that could end the address early or be read as something else by the
        // browser launcher: no blanks, quotes, angle brackets, backslashes or controls.
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' ||
            c == '`' || c >= 0x80) {
            why = "contains a character that is not allowed in an address";
            return false;
        }
    }
    const size_t hostEnd = address.find_first_of("/?#", schemeEnd);
    const std::string host =
        address.substr(schemeEnd, hostEnd == std::string::npos ? std::string::npos : hostEnd - schemeEnd);
    // Text before an '@' is user information, not the host: "one@two" leads to two.
    if (host.empty() || host.find('@') != std::string::npos) {
        why = "expected a host name after the scheme";
        return false;
    }
    return true;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes one %XX group per byte, and a space
// becomes %20, not '+'.
std::string MenuLinks::PercentEncode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: '&' is 0x26 and gives "%26".
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

std::string MenuLinks::WithQuery(const std::string& address, const std::string& key,
                                 const std::string& value) {
    const char joint = address.find('?') == std::string::npos ? '?' : '&';
    return address + joint + PercentEncode(key) + '=' + PercentEncode(value);
}

// A missing section is not an error: the defaults come back and `error` is left untouched.
std::optional<MenuLinks> MenuLinks::Read(const nlohmann::json& document, std::string& error) {
    MenuLinks links;
    const auto section = document.find("links");
    if (section == document.end()) return links;
    if (!section->is_object()) {
        error = "links: expected an object";
        return std::nullopt;
    }
    for (const auto& [key, value] : section->items()) {
        const std::string where = "links." + key;
        std::string* target = key == "store"       ? &links.store
                              : key == "developer" ? &links.developer
                              : key == "privacy"   ? &links.privacy
                                                   : nullptr;
        // Refusing unknown keys keeps a misspelt one from silently leaving the default in place.
        if (!target) {
            error = where + ": unknown key (expected store, developer or privacy)";
            return std::nullopt;
        }
        if (!value.is_string()) {
            error = where + ": expected an address text";
            return std::nullopt;
        }
        std::string why;
        if (!IsSafeAddress(value.get<std::string>(), why)) {
            error = where + ": " + why;
            return std::nullopt;
        }
        // A query appended behind a '#' would belong to the fragment and not reach the server.
        if (key == "store" && value.get<std::string>().find('#') != std::string::npos) {
            error = where + ": the store address must not have a fragment (#), the id query is added to it";
            return std::nullopt;
        }
        *target = value.get<std::string>();
    }
    return links;
}
