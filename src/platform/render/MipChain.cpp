#include "platform/render/MipChain.h"

#include <algorithm>
#include <cmath>

namespace {
// Where the centre of texel i of a level n texels across falls on the level above (size texels
// across): the texel it starts at and the 8-bit weight of the next one.
struct Tap {
    int first, second, weight;
};

Tap TapFor(int i, int size, int n) {
    const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(size) / static_cast<float>(n) - 0.5f;
    const float base = std::floor(at);
    const int weight = static_cast<int>(std::lrint((at - base) * 256.f));
    const int first = std::clamp(static_cast<int>(base), 0, size - 1);
    return {first, std::min(first + 1, size - 1), weight};
}

int Lerp(int a, int b, int weight) {
    return (a * (256 - weight) + b * weight + 128) >> 8;
}
}  // namespace

std::vector<uint8_t> MipChain::Next(const uint8_t* rgba, int width, int height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<Tap> columns(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) columns[static_cast<size_t>(x)] = TapFor(x, width, w);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    auto texel = [&](int x, int y, int c) { return int(rgba[(static_cast<size_t>(y) * width + x) * 4 + c]); };
    for (int y = 0; y < h; ++y) {
        const Tap row = TapFor(y, height, h);
        for (int x = 0; x < w; ++x) {
            const Tap& col = columns[static_cast<size_t>(x)];
            uint8_t* p = &out[(static_cast<size_t>(y) * w + x) * 4];
            for (int c = 0; c < 4; ++c) {
                // Across first, then down, as the renderer filters.
                const int top =
                    Lerp(texel(col.first, row.first, c), texel(col.second, row.first, c), col.weight);
                const int bottom =
                    Lerp(texel(col.first, row.second, c), texel(col.second, row.second, c), col.weight);
                p[c] = static_cast<uint8_t>(Lerp(top, bottom, row.weight));
            }
        }
    }
    return out;
}

int MipChain::Levels(int width, int height) {
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
    return levels;
}
