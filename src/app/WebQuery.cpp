/*
 * Turns a page's query string into command-line words by walking it pair by pair. Each pair is
 * split, decoded, checked against the keys already seen and looked up in one table, whose kind
 * decides what it adds. The script's text and the request for a dump go into fields of their own
 * instead of the words. The first error ends the reading, and the arguments collected so far are
 * not returned.
 */
#include "app/WebQuery.h"

#include <algorithm>
#include <set>

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The query's keys and how each is read.
enum class Kind {
    Value,     // --KEY VALUE
    Autoplay,  // --autoplay or --autoplay=SKILL
    Log,       // --log, or nothing for log=0
    Script,    // the script's text
    Prefs,     // prefs=dump
};
// Parse and KnownKeys both read this table, so a key added here is accepted and also listed in the
// error for unknown keys. A new kind needs its own case in Parse.
constexpr struct {
    std::string_view key;
    Kind kind;
} kParameters[] = {
    {"scene", Kind::Value},  {"script", Kind::Script},  {"seconds", Kind::Value},
    {"frames", Kind::Value}, {"fixed-dt", Kind::Value}, {"autoplay", Kind::Autoplay},
    {"seed", Kind::Value},   {"now", Kind::Value},      {"ads", Kind::Value},
    {"log", Kind::Log},      {"prefs", Kind::Prefs},
};

std::string KnownKeys() {
    std::string keys;
    for (const auto& p : kParameters) keys += (keys.empty() ? "" : ", ") + std::string(p.key);
    return keys;
}
}  // namespace

std::optional<std::string> WebQuery::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else {
            // Both digits must lie inside the text, so "%4" at the end fails. For "%41" high is 4
            // and low is 1, giving 4 * 16 + 1 = 65, the letter A; i then skips the two digits.
            const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
            if (low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

std::optional<WebQuery::Result> WebQuery::Parse(std::string_view query, std::string& error) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    Result result;
    std::set<std::string> seen;
    while (!query.empty()) {
        // Without another '&' find gives npos and end becomes the size. For "a=1&b=2" end is 3 and
        // "b=2" remains; for that last pair end + 1 is 4, past its size of 3, so the second min
        // keeps remove_prefix in range.
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        // Split first and decoded after, so an encoded %26 or %3D stays part of its value. Only
        // the first plain '=' separates.
        const auto key = Decode(pair.substr(0, equals));
        const auto value =
            Decode(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        if (!key || !value) {
            error = "broken %-escape in '" + std::string(pair) + "'";
            return std::nullopt;
        }
        // Compared after decoding, so "seed" and "%73eed" count as the same key.
        if (!seen.insert(*key).second) {
            error = "'" + *key + "' is given twice";
            return std::nullopt;
        }
        const auto known = std::find_if(std::begin(kParameters), std::end(kParameters),
                                        [&](const auto& p) { return p.key == *key; });
        if (known == std::end(kParameters)) {
            error = "unknown parameter '" + *key + "' (the parameters: " + KnownKeys() + ")";
            return std::nullopt;
        }
        const bool hasValue = equals != std::string_view::npos && !value->empty();
        switch (known->kind) {
            case Kind::Value:
                if (!hasValue) {
                    error = "'" + *key + "' needs a value";
                    return std::nullopt;
                }
                result.arguments.push_back("--" + *key);
                result.arguments.push_back(*value);
                break;
            case Kind::Autoplay:
                result.arguments.push_back(hasValue ? "--autoplay=" + *value : "--autoplay");
                break;
            case Kind::Log:
                if (hasValue && *value != "1" && *value != "0") {
                    error = "log must be 1 or 0, got '" + *value + "'";
                    return std::nullopt;
                }
                // A bare "log" has an empty value and turns logging on, as "log=1" does.
                if (*value != "0") result.arguments.push_back("--log");
                break;
            case Kind::Script:
                if (!hasValue) {
                    error = "'script' needs the script's text";
                    return std::nullopt;
                }
                result.script = *value;
                break;
            case Kind::Prefs:
                if (*value != "dump") {
                    error = "prefs must be dump, got '" + *value + "'";
                    return std::nullopt;
                }
                result.prefsDump = true;
                break;
        }
    }
    return result;
}
