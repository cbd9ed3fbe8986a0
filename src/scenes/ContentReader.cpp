/*
 * Checks JSON values one at a time and, on a mismatch, builds a message from the field's path and
 * what was expected there. A check writes its output only after it has passed, so a caller's
 * default survives a failure, and it leaves error untouched on success. Fail returns false so that
 * a check can report and return in one expression.
 */
#include "scenes/ContentReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {
// Stream formatting keeps six significant digits and drops trailing zeros: 0.5 reads 0.5, where
// std::to_string would give 0.500000.
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

bool Fail(std::string& error, const std::string& field, const std::string& expected) {
    error = field + ": expected " + expected;
    return false;
}

// The number in `value` if it is finite, in range, and finite once stored as T.
template <class T>
bool ReadFinite(const nlohmann::json& value, const std::string& field, double min, double max, T& out,
                std::string& error, const char* unit) {
    const std::string what = std::string("a number") + (unit ? std::string(" of ") + unit : "") + " from " +
                             Number(min) + " to " + Number(max);
    if (!value.is_number()) return Fail(error, field, what);
    const double v = value.get<double>();
    // NaN slips through both range comparisons, so it needs the finite test. The cast is tested
    // too: 1e300 is a finite double but not a finite float.
    if (!std::isfinite(v) || !std::isfinite(static_cast<T>(v)) || v < min || v > max)
        return Fail(error, field, what + ", got " + Number(v));
    out = static_cast<T>(v);
    return true;
}
}  // namespace

std::string ContentReader::Field(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

std::string ContentReader::Item(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// The pointer refers into object and is valid only while that lives unchanged. A member holding
// null counts as present, and a parent that is no object is reported as a missing member.
const nlohmann::json* ContentReader::RequireMember(const nlohmann::json& object,
                                                   const std::string& objectField, const std::string& key,
                                                   std::string& error) {
    const std::string field = Field(objectField, key);
    if (!object.is_object() || !object.contains(key)) {
        error = field + ": missing";
        return nullptr;
    }
    return &object.at(key);
}

bool ContentReader::RequireObject(const nlohmann::json& value, const std::string& field, std::string& error) {
    return value.is_object() || Fail(error, field, "an object");
}

bool ContentReader::RequireList(const nlohmann::json& value, const std::string& field, size_t minItems,
                                size_t maxItems, const char* what, std::string& error) {
    if (value.is_array() && value.size() >= minItems && value.size() <= maxItems) return true;
    // With limits 1 and 64, a list of 65 items reads "a list of 1 to 64 ..., got 65". Equal limits
    // print one number, and a value that is no list gets no count.
    std::string expected = "a list of " + std::to_string(minItems) +
                           (minItems == maxItems ? "" : " to " + std::to_string(maxItems)) + " " + what;
    if (value.is_array()) expected += ", got " + std::to_string(value.size());
    return Fail(error, field, expected);
}

bool ContentReader::RequireBool(const nlohmann::json& value, const std::string& field, bool& out,
                                std::string& error) {
    if (!value.is_boolean()) return Fail(error, field, "true or false");
    out = value.get<bool>();
    return true;
}

bool ContentReader::RequireText(const nlohmann::json& value, const std::string& field, std::string& out,
                                std::string& error, size_t maxLength) {
    // The type test comes first because get_ref throws on any other type. The length below is in
    // bytes, so accented letters in UTF-8 use up the limit faster.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        return Fail(error, field, "a non-empty text");
    if (value.get_ref<const std::string&>().size() > maxLength)
        return Fail(error, field, "a non-empty text of at most " + std::to_string(maxLength) + " bytes");
    out = value.get<std::string>();
    return true;
}

bool ContentReader::RequireIntInRange(const nlohmann::json& value, const std::string& field, int min, int max,
                                      int& out, std::string& error) {
    const std::string what = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // A value written as 3.0 is stored as floating point and refused, although it is whole.
    if (!value.is_number_integer()) return Fail(error, field, what);
    bool inRange = false;
    if (value.is_number_unsigned()) {
        // Read unsigned: values above int64's range would wrap when read as signed.
        const uint64_t v = value.get<uint64_t>();
        // A negative min must not be cast: -5 would become a huge unsigned number and refuse 7.
        // With a negative max no unsigned value fits.
        inRange =
            (min <= 0 || v >= static_cast<uint64_t>(min)) && max >= 0 && v <= static_cast<uint64_t>(max);
    } else {
        const int64_t v = value.get<int64_t>();
        inRange = v >= min && v <= max;
    }
    if (!inRange) return Fail(error, field, what + ", got " + value.dump());
    // Cannot truncate, since the value lies between two int limits by now.
    out = value.get<int>();
    return true;
}

bool ContentReader::RequireFiniteInRange(const nlohmann::json& value, const std::string& field, double min,
                                         double max, float& out, std::string& error, const char* unit) {
    return ReadFinite(value, field, min, max, out, error, unit);
}

// No narrowing happens for a double, so the stored value is exactly the one that was checked.
bool ContentReader::RequireFiniteInRange(const nlohmann::json& value, const std::string& field, double min,
                                         double max, double& out, std::string& error, const char* unit) {
    return ReadFinite(value, field, min, max, out, error, unit);
}
