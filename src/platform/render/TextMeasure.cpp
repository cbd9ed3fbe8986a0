#include "platform/render/TextMeasure.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/app/Debug.h"

namespace {
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr char kEllipsis[] = "\xE2\x80\xA6";     // U+2026
// A one-line label never shows more than this many characters, even at its smallest size; a
// longer text (a tampered name of any length) is cut here before it is measured.
constexpr size_t kMaxLineCodePoints = 400;
// The size glyph coverage is asked at: coverage does not depend on size.
constexpr int kCoverageSize = 16;
// A width not asked for in this many frames (five seconds at 60 fps) is forgotten.
constexpr int64_t kKeepFrames = 300;

bool PlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

TextMeasure::TextMeasure(std::string fontDirectory) : _fontDirectory(std::move(fontDirectory)) {
    _ttfStarted = TTF_Init() == 0;
}

TextMeasure::~TextMeasure() {
    for (Face& face : _faces)
        if (face.font) TTF_CloseFont(face.font);
    if (_ttfStarted) TTF_Quit();
}

TextMeasure& TextMeasure::Shared() {
    static TextMeasure shared;
    return shared;
}

std::pair<char32_t, size_t> TextMeasure::Decode(std::string_view text, size_t at) {
    if (at >= text.size()) return {0, 0};
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t c = 0, least = 0;
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};  // a continuation byte, an overlong two-byte lead (C0, C1) or F5..FF
    }
    if (at + length > text.size()) return {0, 0};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, length};
}

TTF_Font* TextMeasure::Opened(bool bold) {
    Face& face = _faces[bold ? 1 : 0];
    if (face.tried) return face.font;
    face.tried = true;
    if (_ttfStarted) {
        const std::string file = _fontDirectory + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        face.font = TTF_OpenFont(file.c_str(), kCoverageSize);
        face.size = kCoverageSize;
        if (face.font) TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    }
    if (!face.font && !_warned) {
        _warned = true;
        Debug::LogWarning("Cannot open the DejaVu fonts in " + _fontDirectory + ": text is not drawn");
    }
    return face.font;
}

TTF_Font* TextMeasure::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    TTF_Font* font = Opened(bold);
    Face& face = _faces[bold ? 1 : 0];
    if (font && face.size != pixelSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) return nullptr;
        face.size = pixelSize;
    }
    return font;
}

size_t TextMeasure::openFonts() const {
    return size_t(
        std::count_if(_faces.begin(), _faces.end(), [](const Face& f) { return f.font != nullptr; }));
}

void TextMeasure::EndFrame() {
    ++_frame;
    std::erase_if(_widths,
                  [this](const auto& entry) { return _frame - entry.second.lastUsed > kKeepFrames; });
}

bool TextMeasure::CanDraw(char32_t codePoint) {
    if (auto it = _drawable.find(codePoint); it != _drawable.end()) return it->second;
    // Coverage does not depend on the size the fonts are set to.
    TTF_Font* regular = Opened(false);
    TTF_Font* bold = Opened(true);
    const bool drawable = (!regular || TTF_GlyphIsProvided32(regular, codePoint)) &&
                          (!bold || TTF_GlyphIsProvided32(bold, codePoint));
    return _drawable[codePoint] = drawable;
}

std::string TextMeasure::Drawable(std::string_view text) {
    if (PlainAscii(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto [c, length] = Decode(text, i);
        if (length == 0) {
            ++i;  // an invalid byte is dropped
            continue;
        }
        // Line breaks and tabs are laid out by the caller; other characters without a glyph
        // would show as empty boxes.
        if (c == '\n' || c == '\t' || CanDraw(c))
            out.append(text, i, length);
        else
            out += kReplacement;
        i += length;
    }
    return out;
}

int TextMeasure::Width(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return 0;
    pixelSize = std::clamp(pixelSize, 4, 512);
    // A caller that never ends a frame (a test, a tool) still keeps a bounded table.
    constexpr size_t kMostWidths = 8192;
    if (_widths.size() >= kMostWidths) _widths.clear();
    std::string key = text;
    key += '\0';
    key += std::to_string(pixelSize * 2 + (bold ? 1 : 0));
    auto [it, added] = _widths.try_emplace(std::move(key));
    it->second.lastUsed = _frame;
    if (!added) return it->second.width;
    TTF_Font* font = Font(pixelSize, bold);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    return it->second.width = w;
}

TextMeasure::Metrics TextMeasure::MetricsOf(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = _metrics.find(key); it != _metrics.end()) return it->second;
    TTF_Font* font = Font(pixelSize, bold);
    const Metrics metrics =
        font ? Metrics{TTF_FontLineSkip(font), TTF_FontHeight(font)} : Metrics{pixelSize, pixelSize};
    // Without a font nothing is kept: a font that opens later is measured then.
    if (font) _metrics[key] = metrics;
    return metrics;
}

int TextMeasure::LineSkip(int pixelSize, bool bold) {
    return MetricsOf(pixelSize, bold).lineSkip;
}

int TextMeasure::Height(int pixelSize, bool bold) {
    return MetricsOf(pixelSize, bold).height;
}

TextMeasure::Line TextMeasure::FitLine(std::string_view text, int pixelSize, int minPixelSize, bool bold,
                                       int width, int height) {
    // One line: line breaks and tabs show as spaces; at most kMaxLineCodePoints characters, read
    // from no more bytes than they can take.
    constexpr size_t kMaxLineBytes = 4 * kMaxLineCodePoints + 4;
    std::string line = Drawable(text.substr(0, kMaxLineBytes));
    std::vector<size_t> starts;  // byte offset of each character
    for (size_t i = 0; i < line.size() && starts.size() <= kMaxLineCodePoints;) {
        if (line[i] == '\n' || line[i] == '\t') line[i] = ' ';
        starts.push_back(i);
        i += std::max<size_t>(1, Decode(line, i).second);
    }
    const bool cut = text.size() > kMaxLineBytes || starts.size() > kMaxLineCodePoints;
    if (starts.size() > kMaxLineCodePoints) line.resize(starts.back()), starts.pop_back();

    const int size = std::clamp(pixelSize, 4, 512);
    const int least = std::clamp(minPixelSize > 0 ? minPixelSize : size, 4, size);
    const auto fits = [&](const std::string& s, int px) {
        return !Opened(bold) || (Width(s, px, bold) <= width && (height <= 0 || Height(px, bold) <= height));
    };
    if (!cut && fits(line, size)) return {line, size};
    if (!cut && least < size) {
        // Start near the size that scales the width to fit, then step down as hinting requires.
        const int w = std::max(1, Width(line, size, bold));
        int px = std::clamp(int(int64_t(size) * std::max(width, 0) / w), least, size - 1);
        if (height > 0 && Height(size, bold) > height)
            px = std::clamp(std::min(px, int(int64_t(size) * height / Height(size, bold))), least, size - 1);
        while (px < size - 1 && fits(line, px + 1)) ++px;
        while (px > least && !fits(line, px)) --px;
        if (fits(line, px)) return {line, px};
    }
    // The longest start that fits before the ellipsis, without spaces before it.
    const auto shortened = [&](size_t count) {
        std::string s = line.substr(0, count < starts.size() ? starts[count] : line.size());
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s + kEllipsis;
    };
    size_t lo = 0, hi = starts.size();  // shortened(lo) fits or lo == 0; shortened(hi) may not
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (fits(shortened(mid), least))
            lo = mid;
        else
            hi = mid - 1;
    }
    std::string s = shortened(lo);
    if (lo == 0 && !fits(s, least)) s.clear();
    return {s, least};
}
