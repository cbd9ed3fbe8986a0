#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/GlResources.h"
#include "platform/render/TextMeasure.h"

// Rendered strings as textures (SDL2_ttf, DejaVu Sans): each distinct text, size, weight and
// wrap width is rasterised once and kept while it is drawn; entries not drawn for a second
// are dropped. The glyphs are white with alpha: the painter tints them. Text is drawn as
// TextMeasure::Drawable makes it (invalid bytes dropped, characters without a glyph replaced).
class GlTextCache {
public:
    enum class Align { Left, Center, Right };
    struct Image {
        std::unique_ptr<GlTexture> texture;
        int width = 0, height = 0;  // pixels
        int lines = 1;
        int64_t lastUsed = 0;
    };

    GlTextCache(GlContextToken context, std::string fontDirectory);
    ~GlTextCache();
    GlTextCache(const GlTextCache&) = delete;
    GlTextCache& operator=(const GlTextCache&) = delete;

    // The image of `text` at pixelSize pixels per line; wrapWidth > 0 breaks lines to fit it.
    // nullptr for empty text or when no font could be opened (warned once).
    const Image* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth = 0,
                     Align align = Align::Left);
    // Width in pixels of one line of text, without making a texture.
    [[nodiscard]] int MeasureWidth(const std::string& text, int pixelSize, bool bold);
    [[nodiscard]] int LineSkip(int pixelSize, bool bold);
    // The fonts this cache draws with, for laying text out.
    [[nodiscard]] TextMeasure& measure() { return _measure; }

    // Once per frame: ages the entries and drops the unused ones.
    void EndFrame();
    [[nodiscard]] size_t size() const { return _images.size(); }

private:
    GlContextToken _context;
    TextMeasure _measure;
    int64_t _frame = 0;
    std::map<std::tuple<std::string, int, bool, int, int>, Image> _images;
};
