#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GpuResource.h"

// An RGBA picture made by code (shirt and ball skins, wood grain, glyphs). Pixels are 8-bit
// RGBA, row 0 at the top. Textures are shared: materials and images hold a shared_ptr, and a
// renderer uploads the pixels the first time it draws them and again after MarkChanged().
class Texture {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Repeat, Clamp };

    // A width x height picture of transparent black; sizes below 1 become 1.
    Texture(int width, int height);

    std::string name;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] const std::vector<uint8_t>& pixels() const {
        PaintPending();
        return _pixels;
    }
    // Editing makes the picture its own: it is no longer its painter's to paint again.
    [[nodiscard]] std::vector<uint8_t>& mutablePixels() {
        PaintPending();
        _painter = nullptr;
        return _pixels;
    }

    // Colours as 0..1 floats; out-of-range coordinates are ignored (set) or read transparent.
    // Reading one pixel of a picture that does not hold its pixels paints that pixel alone.
    [[nodiscard]] glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& colour);
    void Fill(const glm::vec4& colour);

    // A picture whose every pixel is paint(u, v) with u, v at the pixel centre, in 0..1
    // (v = 0 at the bottom row, as meshes map it).
    using Painter = std::function<glm::vec4(float u, float v)>;
    [[nodiscard]] static std::shared_ptr<Texture> Generate(int width, int height, const Painter& paint,
                                                           std::string name = {});
    // The same picture, painted the first time its pixels are needed (drawn, edited, read
    // whole): art a session may never show (most of a shop's stock) then costs nothing, and
    // once the renderer holds its own copy the picture lets go of its pixels (ReleasePixels),
    // to be painted again if they are ever needed. The painter is kept for that, so it must own
    // what it reads: capture by value.
    [[nodiscard]] static std::shared_ptr<Texture> PaintOnFirstUse(int width, int height, Painter paint,
                                                                  std::string name = {});
    [[nodiscard]] static std::shared_ptr<Texture> Solid(const glm::vec4& colour);
    // Whether the pixels are in memory: false while a PaintOnFirstUse picture waits for its
    // paint and after it let them go.
    [[nodiscard]] bool painted() const { return !_pixels.empty(); }
    // Frees the pixels of a picture its painter can make again (the same bytes); others keep
    // theirs. The renderer calls it once it has uploaded them.
    void ReleasePixels() const;

    // Call after editing the pixels so the next draw uploads them again.
    void MarkChanged() { _version = GpuResource::NewVersion(); }
    [[nodiscard]] uint64_t version() const { return _version; }

    // Renderer side: the uploaded image, if any.
    mutable std::unique_ptr<GpuResource> gpu;

private:
    Texture(int width, int height, Painter paint);  // pixels made by the first PaintNow
    void PaintPending() const {
        if (_pixels.empty()) PaintNow();
    }
    void PaintNow() const;

    int _width, _height;
    mutable std::vector<uint8_t> _pixels;  // empty: not painted (or let go); never empty otherwise
    Painter _painter;                      // set while the pixels are its picture
    uint64_t _version = GpuResource::NewVersion();
};
