#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/TextMeasure.h"

#include <SDL2/SDL_ttf.h>

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(TextMeasure, DecodesUtf8StrictlyAndRefusesEveryMalformedSequence) {
    const struct {
        std::string bytes;
        char32_t codePoint;
        size_t length;  // 0: invalid
    } cases[] = {
        {"A", U'A', 1},
        {"\xC3\xAB", U'ë', 2},
        {"\xE2\x80\xA6", U'…', 3},
        {"\xF0\x9F\x8F\x80", U'\U0001F3C0', 4},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},  // the last code point
        {"\x80", 0, 0},                          // a continuation byte alone
        {"\xFE", 0, 0},
        {"\xFF", 0, 0},
        {"\xC0\xC0", 0, 0},
        {"\xC0\x80", 0, 0},          // NUL in two bytes: overlong
        {"\xC1\xBF", 0, 0},          // overlong
        {"\xE0\x80\xAF", 0, 0},      // '/' in three bytes: overlong
        {"\xF0\x80\x80\xAF", 0, 0},  // '/' in four bytes: overlong
        {"\xED\xA0\x80", 0, 0},      // U+D800, a surrogate
        {"\xED\xBF\xBF", 0, 0},      // U+DFFF, a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // above U+10FFFF
        {"\xF5\x80\x80\x80", 0, 0},  // no such lead
        {"\xE2\x80", 0, 0},          // cut off
        {"\xE2\x28\xA1", 0, 0},      // a bad continuation
    };
    for (const auto& c : cases) {
        const auto [codePoint, length] = TextMeasure::Decode(c.bytes, 0);
        EXPECT_EQ(length, c.length) << testing::PrintToString(c.bytes);
        if (c.length) {
            EXPECT_EQ(codePoint, c.codePoint) << testing::PrintToString(c.bytes);
        }
    }
}

TEST(TextMeasure, DrawableTextDropsInvalidBytesAndReplacesWhatTheFontsCannotDraw) {
    TextMeasure measure;
    ASSERT_NE(measure.Font(20, false), nullptr) << "the DejaVu fonts are needed";
    EXPECT_TRUE(measure.CanDraw(U'ë'));
    EXPECT_TRUE(measure.CanDraw(U'…'));
    EXPECT_FALSE(measure.CanDraw(U'\u0E2A')) << "DejaVu Sans has no Thai";
    EXPECT_FALSE(measure.CanDraw(U'\u674E')) << "nor CJK";
    const struct {
        std::string stored, shown;
    } cases[] = {
        {"Jordan", "Jordan"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"Ace\xFE Baller", "Ace Baller"},
        {"\xC0\xC0Mo", "Mo"},
        {"\xED\xA0\x80x\xE2\x80", "x"},                                    // a surrogate, a cut-off end
        {"\xE0\xB8\xAA\xE6\x9D\x8E!", kReplacement + kReplacement + "!"},  // Thai, CJK
        {"two\nlines", "two\nlines"},                                      // laid out by the caller
    };
    for (const auto& c : cases)
        EXPECT_EQ(measure.Drawable(c.stored), c.shown) << testing::PrintToString(c.stored);
}

TEST(TextMeasure, FitLineShrinksThenCutsWithAnEllipsisInsideTheBox) {
    TextMeasure measure;
    ASSERT_NE(measure.Font(20, false), nullptr) << "the DejaVu fonts are needed";
    const std::string w16(16, 'W');
    const struct {
        const char* what;
        std::string text;
        int size, least, width, height;
        bool whole;  // all of the text is shown (no ellipsis)
    } cases[] = {
        {"fits as it is", "Jordan", 24, 14, 168, 56, true},
        {"shrinks to fit", w16, 30, 14, 368, 72, true},
        {"too long even at the least size", w16, 24, 14, 168, 56, false},
        {"a tampered name of any length", std::string(100000, 'x'), 22, 14, 128, 56, false},
        {"no shrinking allowed", w16, 24, 24, 168, 56, false},
        {"a box lower than the font", "Jordan", 40, 10, 400, 24, true},
        {"every digit of an int at the least size", "-2147483648", 26, 8, 80, 52, true},
        {"a line break is no second line", "two\nlines", 24, 14, 400, 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool bold : {false, true}) {
            const TextMeasure::Line line = measure.FitLine(c.text, c.size, c.least, bold, c.width, c.height);
            EXPECT_FALSE(line.text.empty());
            EXPECT_LE(measure.Width(line.text, line.pixelSize, bold), c.width);
            EXPECT_LE(measure.Height(line.pixelSize, bold), c.height);
            EXPECT_GE(line.pixelSize, c.least);
            EXPECT_LE(line.pixelSize, c.size);
            EXPECT_EQ(line.text.find('\n'), std::string::npos);
            if (c.whole) {
                std::string expected = c.text;
                std::replace(expected.begin(), expected.end(), '\n', ' ');
                EXPECT_EQ(line.text, expected);
            } else {
                EXPECT_TRUE(line.text.ends_with(kEllipsis)) << line.text.substr(0, 80);
                EXPECT_EQ(line.pixelSize, c.least) << "cut only at the least size";
                EXPECT_GT(line.text.size(), kEllipsis.size()) << "a start of the text is shown";
            }
        }
    }
    // Fitting at full size keeps the size: a label that fits looks as it always did.
    EXPECT_EQ(measure.FitLine("Jordan", 24, 14, true, 168, 56).pixelSize, 24);
    // A cut never splits a character, and spaces before the ellipsis go.
    const TextMeasure::Line cut = measure.FitLine(
        "\xC3\xAB\xC3\xAB\xC3\xAB \xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB", 20, 20, false,
        measure.Width("\xC3\xAB\xC3\xAB\xC3\xAB  ", 20, false) + measure.Width(kEllipsis, 20, false), 40);
    EXPECT_EQ(cut.text, "\xC3\xAB\xC3\xAB\xC3\xAB" + kEllipsis);
    // Not even the ellipsis fits: nothing is drawn rather than something outside the box.
    EXPECT_EQ(measure.FitLine(w16, 20, 20, false, 3, 40).text, "");
}

// Each weight is one font set to the size asked for: sizes asked in any order measure as a font
// opened at that size alone would, and a session of sizes keeps two fonts open.
TEST(TextMeasure, SizesAskedInAnyOrderMeasureAsAFontOfThatSizeAlone) {
    TextMeasure measure;
    ASSERT_GT(measure.Width("CASH 1250", 20, false), 0) << "no fonts here";
    const std::string texts[] = {"CASH 1250", "Perfect!", "Tap when the needle is in the green"};
    for (int round = 0; round < 2; ++round)
        for (int size = 10; size < 40; size += 3)
            for (const bool bold : {true, false})
                for (const std::string& text : texts) {
                    TextMeasure alone;
                    EXPECT_EQ(measure.Width(text, size, bold), alone.Width(text, size, bold)) << text << size;
                    EXPECT_EQ(measure.LineSkip(size, bold), alone.LineSkip(size, bold)) << size;
                    EXPECT_EQ(measure.Height(size, bold), alone.Height(size, bold)) << size;
                    EXPECT_EQ(measure.FitLine(text, size, 8, bold, 90, 0).pixelSize,
                              alone.FitLine(text, size, 8, bold, 90, 0).pixelSize)
                        << text << size;
                }
    EXPECT_EQ(measure.openFonts(), 2u);
    // The font handed out is set to the size asked for, after measures at other sizes.
    (void)measure.Width("1250", 64, true);
    EXPECT_EQ(TTF_FontHeight(measure.Font(18, true)), TextMeasure().Height(18, true));
}

}  // namespace
