#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace {
uint8_t ToByte(float f) {
    return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f));
}
}  // namespace

Texture::Texture(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)), _pixels(size_t(_width) * _height * 4, 0) {}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return glm::vec4(0.f);
    const uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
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
    auto t = std::make_shared<Texture>(width, height);
    t->name = std::move(name);
    for (int y = 0; y < t->_height; ++y)
        for (int x = 0; x < t->_width; ++x) {
            const float u = (x + 0.5f) / t->_width;
            const float v = 1.f - (y + 0.5f) / t->_height;
            t->SetPixel(x, y, paint(u, v));
        }
    return t;
}

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& colour) {
    auto t = std::make_shared<Texture>(1, 1);
    t->SetPixel(0, 0, colour);
    t->mipmaps = false;
    return t;
}
