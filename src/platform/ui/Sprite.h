#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

// A picture an Image shows. Images share sprites (std::shared_ptr), so swapping an avatar is a
// pointer copy. The picture is either RGBA8 pixels (row-major from the top-left, width*height*4
// bytes), or the id of a picture the renderer paints by code, or, with neither, a plain colour.
struct Sprite {
    std::string name;
    std::string generator;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    glm::vec4 color{1.f, 1.f, 1.f, 1.f};

    [[nodiscard]] bool hasPixels() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4;
    }

    [[nodiscard]] static std::shared_ptr<Sprite> Generated(std::string name, std::string generator) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->generator = std::move(generator);
        return s;
    }
    [[nodiscard]] static std::shared_ptr<Sprite> Solid(std::string name, glm::vec4 color) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->color = color;
        return s;
    }
};
