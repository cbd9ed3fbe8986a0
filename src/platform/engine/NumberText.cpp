/*
 * Turns text into a float or double, and a float back into text. Both Parse overloads share one
 * template that succeeds only when the whole text is used up. Without __cpp_lib_to_chars the C
 * functions do the work, after GeneralForm has refused the extra forms they would take.
 */
#include "platform/engine/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <type_traits>

namespace {
#ifndef __cpp_lib_to_chars
// strtod also takes a sign "+", leading space and hex, which from_chars refuses.
bool GeneralForm(std::string_view text) {
    // Dropping the minus first lets "-0x10" fail the same test as "0x10".
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == ' ' ||
        (text.front() >= '\t' && text.front() <= '\r'))
        return false;
    return !(text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'));
}
#endif

template <class T>
bool ParseWhole(std::string_view text, T& out) {
#ifdef __cpp_lib_to_chars
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
#else
    if (!GeneralForm(text)) return false;
    // strtof and strtod need a terminating null, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // Success leaves errno as it was, so an old ERANGE would refuse a good number.
    errno = 0;
    if constexpr (std::is_same_v<T, float>)
        out = std::strtof(copy.c_str(), &end);
    else
        out = std::strtod(copy.c_str(), &end);
    return errno != ERANGE && end == copy.c_str() + copy.size();
#endif
}
}  // namespace

bool NumberText::Parse(std::string_view text, double& out) {
    return ParseWhole(text, out);
}

bool NumberText::Parse(std::string_view text, float& out) {
    return ParseWhole(text, out);
}

std::string NumberText::Shortest(float value) {
    char buf[64];
#ifdef __cpp_lib_to_chars
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, ptr) : std::to_string(value);
#else
    // Nine significant digits always read back as the same float; fewer often do.
    for (int digits = 1; digits < 9; ++digits) {
        // For 0.12f one digit gives "0.1", which reads back as another float, and two give "0.12".
        // NaN never equals itself, hence its own test.
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value || std::isnan(value)) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    return buf;
#endif
}
