#include "platform/render/StillPicture.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/render/UiPainter.h"

StillPicture::~StillPicture() {
    Drop();
}

bool StillPicture::Holds(glm::ivec2 drawableSize, uint64_t signature) const {
    return _held && _drawable == drawableSize && _signature == signature;
}

void StillPicture::Keep(const Letterbox& box, glm::ivec2 drawableSize, uint64_t signature) {
    const glm::ivec2 pixels(int(box.width), int(box.height));
    glActiveTexture(GL_TEXTURE0);
    if (!_texture || _pixels != pixels) {
        Drop();
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.x, pixels.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Pixel for pixel: each window pixel reads its own texel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        _pixels = pixels;
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Read and written bottom row first, as GL keeps both, a band of rows at a time: the copy
    // passes through a small buffer, not a second picture.
    constexpr int kBandRows = 32;
    std::vector<uint8_t> band(size_t(pixels.x) * kBandRows * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int bottom = drawableSize.y - int(box.y) - pixels.y;
    for (int row = 0; row < pixels.y; row += kBandRows) {
        const int rows = std::min(kBandRows, pixels.y - row);
        glReadPixels(int(box.x), bottom + row, pixels.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        // Opaque, whatever blending left in the alpha channel: put back, it covers what is under it.
        for (size_t i = 3; i < size_t(pixels.x) * size_t(rows) * 4; i += 4) band[i] = 255;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, pixels.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    _drawable = drawableSize;
    _box = box;
    _signature = signature;
    _held = true;
}

void StillPicture::Put(UiPainter& painter) const {
    painter.Begin(_box, _drawable);
    UiPainter::Box picture;
    picture.rect = {0.f, 0.f, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight};
    picture.texture = _texture;
    painter.DrawBox(picture);
    painter.End();
}

void StillPicture::Drop() {
    if (_texture) glDeleteTextures(1, &_texture);
    _texture = 0;
    _pixels = _drawable = {0, 0};
    _held = false;
}
