/*
 * Hashes lattice points, blends them into smooth noise and sums that in octaves; no state is kept,
 * so results depend on the arguments alone.
 */
#include "scenes/art/ArtNoise.h"

#include <algorithm>
#include <cmath>

float ArtNoise::Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so the masked value converts without rounding and both 0 and
    // 1 can occur.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float ArtNoise::Value(glm::vec2 p, uint32_t seed, int period) {
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    const glm::vec2 f = p - glm::vec2(x0, y0);
    // This easing has zero slope at the cell borders, which hides the grid.
    const glm::vec2 s = f * f * (3.f - 2.f * f);
    auto at = [&](int x, int y) {
        if (period > 0) {
            // The second modulo brings negatives into range: x -1 with period 4 becomes 3.
            x = ((x % period) + period) % period;
            y = ((y % period) + period) % period;
        }
        return Hash(x, y, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return glm::mix(glm::mix(a, b, s.x), glm::mix(c, d, s.x), s.y);
}

float ArtNoise::Fractal(glm::vec2 p, int octaves, uint32_t seed, int period) {
    float sum = 0.f, amp = 0.5f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Value(p, seed + i * 17u, period);
        norm += amp;
        p *= 2.f;
        amp *= 0.5f;
        // Doubling the period along with the frequency keeps every octave wrapping over the same
        // original distance. `octaves` must be at least 1, or `norm` stays zero.
        if (period > 0) period *= 2;
    }
    return sum / norm;
}

float ArtNoise::Line(float distance, float w, float aa) {
    return 1.f - std::clamp((std::abs(distance) - w) / aa, 0.f, 1.f);
}

bool ArtNoise::DigitPixel(int digit, float u, float v) {
    // Rows from the top, three bits each (left to right).
    static const int kFont[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    };
    if (digit < 0 || digit > 9 || u < 0.f || u >= 1.f || v < 0.f || v >= 1.f) return false;
    const int col = static_cast<int>(u * 3.f), row = static_cast<int>((1.f - v) * 5.f);
    return (kFont[digit][row] >> (2 - col)) & 1;
}
