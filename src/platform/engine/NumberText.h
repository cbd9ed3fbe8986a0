#pragma once

#include <string>
#include <string_view>

// Decimal text of floating-point numbers, the same on every build: std::from_chars and
// std::to_chars where the C++ library has them for floating point, an equivalent built on the
// C library where it does not (the web build's library, libc++ 13).
class NumberText {
public:
    // The whole text as a number in from_chars's general form ("-1.5", "2e3", ".5", "inf",
    // "nan"): no sign "+", leading space, hex or trailing characters. False leaves `out`
    // unspecified; callers that need a finite number check it.
    [[nodiscard]] static bool Parse(std::string_view text, double& out);
    [[nodiscard]] static bool Parse(std::string_view text, float& out);
    // The shortest text that reads back as exactly `value`.
    [[nodiscard]] static std::string Shortest(float value);
};
