#pragma once

#include <cstdint>

#include <glm/glm.hpp>

// Deterministic noise and shaping helpers for the textures painted by code: the same inputs give
// the same picture on every run, so screenshots repeat exactly.
class ArtNoise {
public:
    // Hash of integer coordinates to 0..1.
    [[nodiscard]] static float Hash(int x, int y, uint32_t seed = 0);
    // Smooth value noise in 0..1 with one cell per unit; wraps every `period` cells when period > 0.
    [[nodiscard]] static float Value(glm::vec2 p, uint32_t seed = 0, int period = 0);
    // A few octaves of value noise, 0..1.
    [[nodiscard]] static float Fractal(glm::vec2 p, int octaves, uint32_t seed = 0, int period = 0);
    // 1 inside a band of half-width w around 0, fading over one `aa` to 0.
    [[nodiscard]] static float Line(float distance, float w, float aa = 0.004f);
    [[nodiscard]] static glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) {
        return glm::mix(a, b, t);
    }
    // Colour from 0..255 components.
    [[nodiscard]] static glm::vec4 Rgb(int r, int g, int b, float a = 1.f) {
        return {r / 255.f, g / 255.f, b / 255.f, a};
    }
    // 1 where a digit of a 3x5 block font is lit at (u, v) in 0..1 of its cell (v up).
    [[nodiscard]] static bool DigitPixel(int digit, float u, float v);
};
