/*
 * Turns text settings into a validated test network configuration. Both ApplyOptions and ApplyJson
 * work on a copy, feed it one key at a time through Set, and assign it back only when every entry
 * was accepted. JSON values are first converted to text, so both sources share the same parsing,
 * ranges and messages.
 */
#include "platform/adsdk/LocalAdNetworkConfig.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/NumberText.h"

namespace {
// NaN has to be refused here: every comparison with it is false, so it would pass the range tests
// of the callers.
bool ParseNumber(const std::string& text, double& out) {
    return NumberText::Parse(text, out) && std::isfinite(out);
}

bool Share(const std::string& key, const std::string& value, double& out, std::string& error) {
    double v = 0;
    if (!ParseNumber(value, v) || v < 0.0 || v > 1.0) {
        error = key + " must be a number from 0 to 1, got '" + value + "'";
        return false;
    }
    out = v;
    return true;
}

// With positive set, 0 is refused as well; out keeps its old value on failure.
bool Seconds(const std::string& key, const std::string& value, double& out, bool positive,
             std::string& error) {
    double v = 0;
    if (!ParseNumber(value, v) || v < 0.0 || (positive && v == 0.0) || v > 3600.0) {
        error =
            key +
            (positive ? " must be a number of seconds above 0" : " must be a number of seconds, 0 or more") +
            " (at most 3600), got '" + value + "'";
        return false;
    }
    out = v;
    return true;
}
}  // namespace

bool LocalAdNetworkConfig::Set(const std::string& key, const std::string& value, std::string& error) {
    if (key == "fill") return Share(key, value, fill, error);
    if (key == "showfail") return Share(key, value, showFailure, error);
    if (key == "latency") return Seconds(key, value, latency, false, error);
    // Empty spellings are skipped, so a row without a key cannot be set and a missing oldKey
    // matches nothing.
    for (const AdFormatRow& row : AdFormats::kRows) {
        // A format's older spelling is still read: stored content and scripts may use it.
        const bool named = *row.key && (key == row.key || (*row.oldKey && key == row.oldKey));
        if (named) return Seconds(key, value, shown(row.format), true, error);
    }
    if (key == "init") {
        if (value == "never") {
            initDelay.reset();
            return true;
        }
        // Parsed into a local first, so a bad number leaves initDelay as it was; a good one also
        // undoes an earlier 'never'.
        double v = 0;
        if (!Seconds(key, value, v, false, error)) {
            error += " or 'never'";
            return false;
        }
        initDelay = v;
        return true;
    }
    if (key == "autoclose") {
        if (value == "true" || value == "1") {
            autoClose = true;
        } else if (value == "false" || value == "0") {
            autoClose = false;
        } else {
            error = "autoclose must be true or false, got '" + value + "'";
            return false;
        }
        return true;
    }
    error = "unknown key '" + key + "' (known keys: " + Keys() + ")";
    return false;
}

// Built from the format table, so a new row with a key appears by itself. Older spellings are
// accepted by Set but not listed.
std::string LocalAdNetworkConfig::Keys() {
    std::string keys = "fill, latency, init, showfail";
    for (const AdFormatRow& row : AdFormats::kRows)
        if (*row.key) keys += std::string(", ") + row.key;
    return keys + ", autoclose";
}

bool LocalAdNetworkConfig::ApplyOptions(const std::string& text, std::string& error) {
    LocalAdNetworkConfig next = *this;
    std::stringstream in(text);
    std::string item;
    // Empty items, as from a doubled or trailing comma, are ignored. Spaces are not trimmed: in
    // "fill=1, latency=2" the second key is ' latency', which is unknown. When a key is repeated
    // the last value wins, so "fill=0.2,fill=0.8" gives 0.8.
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        const size_t eq = item.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "expected key=value, got '" + item + "'";
            return false;
        }
        if (!next.Set(item.substr(0, eq), item.substr(eq + 1), error)) return false;
    }
    *this = next;
    return true;
}

bool LocalAdNetworkConfig::ApplyJson(const nlohmann::json& section, const std::string& where,
                                     std::string& error) {
    if (!section.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    LocalAdNetworkConfig next = *this;
    for (const auto& [key, value] : section.items()) {
        std::string text;
        if (value.is_number()) {
            std::ostringstream out;
            // 17 significant digits are enough to restore any double exactly; the stream's default
            // of 6 would turn 0.1234567 into 0.123457.
            out.precision(17);
            out << value.get<double>();
            text = out.str();
        } else if (value.is_boolean()) {
            text = value.get<bool>() ? "true" : "false";
        } else if (value.is_string()) {
            text = value.get<std::string>();
        } else {
            error = where + "." + key + ": expected a number, a boolean or a text";
            return false;
        }
        std::string why;
        if (!next.Set(key, text, why)) {
            // The path goes in front of the message from Set: with where "ads" and a fill of 2 it
            // reads "ads.fill: fill must be a number from 0 to 1, got '2'".
            error = where + "." + key + ": " + why;
            return false;
        }
    }
    *this = next;
    return true;
}
