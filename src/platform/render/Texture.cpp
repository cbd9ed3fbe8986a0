/*
 * Keeps an RGBA picture as bytes, or as a painter function that can make those bytes when they are
 * needed. An empty _pixels marks a picture still waiting for its paint, so edits and whole-picture
 * reads paint it first. An edit then drops the painter, because painting again would lose the
 * change. While the painter is kept, ReleasePixels may free the bytes.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamps before scaling, so 1.2 becomes 255 instead of wrapping, and rounds to nearest: 0.5 gives
// 127.5, stored as 128.
uint8_t ToByte(float f) {
    return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f));
}
}  // namespace

Texture::Texture(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)), _pixels(size_t(_width) * _height * 4, 0) {}

Texture::Texture(int width, int height, Painter paint)
    : _width(std::max(1, width)), _height(std::max(1, height)), _painter(std::move(paint)) {}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return glm::vec4(0.f);
    if (_pixels.empty()) {
        if (!_painter) return glm::vec4(0.f);  // made without a painter: transparent black
        // Stored as bytes, as the painted picture would hold it.
        const glm::vec4 c = _painter((x + 0.5f) / _width, 1.f - (y + 0.5f) / _height);
        return glm::vec4(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)) / 255.f;
    }
    const uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    // Paint before the painter goes: the other way round, the untouched pixels of a waiting
    // picture would come out transparent black.
    PaintPending();
    _painter = nullptr;
    uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture::Fill(const glm::vec4& c) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, c);
}

std::shared_ptr<Texture> Texture::Generate(int width, int height, const Painter& paint, std::string name) {
    auto t = PaintOnFirstUse(width, height, paint, std::move(name));
    t->PaintNow();
    // The painter may read what only lives during this call.
    t->_painter = nullptr;
    return t;
}

std::shared_ptr<Texture> Texture::PaintOnFirstUse(int width, int height, Painter paint, std::string name) {
    // Plain new, because std::make_shared cannot reach the private constructor.
    std::shared_ptr<Texture> t(new Texture(width, height, std::move(paint)));
    t->name = std::move(name);
    return t;
}

void Texture::PaintNow() const {
    _pixels.assign(size_t(_width) * _height * 4, 0);
    if (!_painter) return;  // made without a painter: transparent black
    const Painter& paint = _painter;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const float u = (x + 0.5f) / _width;
            // Row 0 is the top but v grows upwards: with a height of 4, row 0 gets 0.875 and row 3
            // gets 0.125. GetPixel uses the same formula and must keep agreeing with it.
            const float v = 1.f - (y + 0.5f) / _height;
            const glm::vec4 c = paint(u, v);
            uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
}

void Texture::ReleasePixels() const {
    // Without a painter nothing could make these bytes again.
    if (!_painter) return;
    _pixels.clear();
    _pixels.shrink_to_fit();
}

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& colour) {
    auto t = std::make_shared<Texture>(1, 1);
    t->SetPixel(0, 0, colour);
    t->mipmaps = false;
    return t;
}
