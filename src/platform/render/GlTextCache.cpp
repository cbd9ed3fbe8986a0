#include "platform/render/GlTextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace {
// A text's image is kept this many frames after its last draw (a second at 60 fps): long
// enough for anything shown every frame, short enough that counted amounts and timers, a new
// image a frame, do not pile up (each is a texture the driver holds).
constexpr int64_t kKeepFrames = 60;
}  // namespace

GlTextCache::GlTextCache(GlContextToken context, std::string fontDirectory)
    : _context(std::move(context)), _measure(std::move(fontDirectory)) {}

GlTextCache::~GlTextCache() {
    _images.clear();
}

const GlTextCache::Image* GlTextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                           Align align) {
    if (text.empty()) return nullptr;
    const auto key = std::make_tuple(text, pixelSize, bold, wrapWidth, static_cast<int>(align));
    if (auto it = _images.find(key); it != _images.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    // The text is made drawable first: the font is set to this size until the next measure.
    const std::string drawable = _measure.Drawable(text);
    if (drawable.empty()) return nullptr;
    TTF_Font* font = _measure.Font(pixelSize, bold);
    if (!font) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    const bool multiLine = wrapWidth > 0 || drawable.find('\n') != std::string::npos;
    if (multiLine) {
        TTF_SetFontWrappedAlign(font, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, drawable.c_str(), white, std::max(0, wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, drawable.c_str(), white);
    }
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.lines = std::max(1, rgba->h / std::max(1, TTF_FontLineSkip(font)));
    image.lastUsed = _frame;
    // Rows of the surface may be padded; copy them tight.
    std::vector<uint8_t> pixels(size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4,
                    &pixels[size_t(y) * rgba->w * 4]);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    image.texture =
        std::make_unique<GlTexture>(_context, image.width, image.height, pixels.data(), true, false, false);
    return &(_images[key] = std::move(image));
}

int GlTextCache::MeasureWidth(const std::string& text, int pixelSize, bool bold) {
    return _measure.Width(_measure.Drawable(text), pixelSize, bold);
}

int GlTextCache::LineSkip(int pixelSize, bool bold) {
    return _measure.LineSkip(pixelSize, bold);
}

void GlTextCache::EndFrame() {
    ++_frame;
    _measure.EndFrame();
    // An entry last used in frame 10 survives while the counter is at most 70 and goes at 71.
    std::erase_if(_images,
                  [this](const auto& entry) { return _frame - entry.second.lastUsed > kKeepFrames; });
}
