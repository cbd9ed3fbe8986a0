#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

// The game's fonts (DejaVu Sans, regular and bold) opened for measuring, without a window or a
// GL context, so tests can lay text out headless; GlTextCache draws with the fonts of one of these.
// All sizes are in pixels. UTF-8 is read strictly: a bad lead or continuation byte, a cut-off
// sequence, an overlong form, a surrogate or a code point above U+10FFFF is invalid.
// Shared() is the one instance for code that only asks what the fonts can draw (the name field).
class TextMeasure {
public:
    // The text a label shows and the size it is drawn at, as FitLine laid it out.
    struct Line {
        std::string text;
        int pixelSize = 0;
    };

    explicit TextMeasure(std::string fontDirectory = HOOPSHOT_FONT_DIR);
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    static TextMeasure& Shared();

    // The code point that starts at text[at] and its length in bytes; length 0 for invalid UTF-8.
    static std::pair<char32_t, size_t> Decode(std::string_view text, size_t at);

    // Whether both weights have a glyph for the code point (every valid one when no font opened).
    [[nodiscard]] bool CanDraw(char32_t codePoint);
    // The text as it can be drawn: invalid bytes dropped, characters without a glyph replaced by
    // U+FFFD. Plain printable ASCII comes back unchanged.
    [[nodiscard]] std::string Drawable(std::string_view text);

    // Width of one line of text (0 for empty text or without a font).
    [[nodiscard]] int Width(const std::string& text, int pixelSize, bool bold);
    [[nodiscard]] int LineSkip(int pixelSize, bool bold);
    // Height of one drawn line (the glyphs' full extent; at most LineSkip).
    [[nodiscard]] int Height(int pixelSize, bool bold);

    // Lays the drawable text out on one line inside width x height pixels: at pixelSize when it
    // fits, else at the largest size down to minPixelSize that fits, else at minPixelSize cut to
    // the longest start that fits with "…" after it. A height of 0 or less is not checked.
    [[nodiscard]] Line FitLine(std::string_view text, int pixelSize, int minPixelSize, bool bold, int width,
                               int height);

    // The font at a size (clamped to 4..512 pixels); nullptr when it cannot be opened (warned once).
    // Each weight is one font set to the size asked for, so the pointer draws at that size only
    // until the next call of any measuring function here.
    TTF_Font* Font(int pixelSize, bool bold);

    // For an owner that draws frames: forgets the widths no call asked for in the last five
    // seconds, so counted amounts and timers do not keep theirs for the rest of the session.
    void EndFrame();
    [[nodiscard]] size_t openFonts() const;

private:
    // One font per weight, opened at its first use and set to one size at a time: a FreeType face
    // and its shaping tables cost about 180 KB, and a session asks for some twenty sizes.
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        bool tried = false;
    };
    struct Metrics {
        int lineSkip = 0;
        int height = 0;
    };
    struct Measured {
        int width = 0;
        int64_t lastUsed = 0;  // frame
    };

    // The weight's font, opened if it is not yet, at whatever size it was last set to.
    TTF_Font* Opened(bool bold);
    Metrics MetricsOf(int pixelSize, bool bold);

    std::string _fontDirectory;
    bool _ttfStarted = false;
    bool _warned = false;
    int64_t _frame = 0;
    std::array<Face, 2> _faces;  // regular, bold
    // Measured once per size and text: setting a font to another size drops its glyph cache, so
    // the labels measured every frame are not measured with the font each time.
    std::map<std::pair<int, bool>, Metrics> _metrics;
    std::unordered_map<std::string, Measured> _widths;
    std::map<char32_t, bool> _drawable;
};
