// Writes the game's icon, the painted ball of the round's HUD, as a square PNG of the asked size.
// Used at build time for the desktop entry: `hoopshot_icon SIZE FILE`.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/SpriteLibrary.h"
#include "scenes/art/IconArt.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// Bilinear sample of premultiplied colour, so transparent edges do not darken.
glm::vec4 Sample(const Texture& t, float x, float y) {
    // Coordinates count from pixel centres: 0 is the middle of the first pixel and width - 1 the
    // middle of the last. Clamping first keeps the lookups inside the picture and repeats the edge
    // pixels outwards.
    x = std::clamp(x, 0.f, float(t.width() - 1));
    y = std::clamp(y, 0.f, float(t.height() - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, t.width() - 1), y1 = std::min(y0 + 1, t.height() - 1);
    const float fx = x - float(x0), fy = y - float(y0);
    auto at = [&](int px, int py) {
        const glm::vec4 c = t.GetPixel(px, py);
        return glm::vec4(glm::vec3(c) * c.a, c.a);
    };
    return glm::mix(glm::mix(at(x0, y0), at(x1, y0), fx), glm::mix(at(x0, y1), at(x1, y1), fx), fy);
}

// Resamples with a box of source pixels per target pixel when shrinking, bilinear when growing.
std::vector<unsigned char> Resample(const Texture& t, int size) {
    std::vector<unsigned char> out(size_t(size) * size * 4);
    // Source pixels per target pixel. A 512 wide picture made 128 wide gives step 4 and 4 taps
    // each way, so 16 samples per pixel; made 1024 wide it gives step 0.5 and a single tap. The
    // width's step serves both axes, which takes the source to be square.
    const float step = float(t.width()) / float(size);
    const int taps = std::max(1, int(std::ceil(step)));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The taps sit evenly inside the target pixel, and the final -0.5 turns picture
            // coordinates into pixel-centre ones: with step 4 the taps of x = 0 land on 0, 1, 2
            // and 3.
            glm::vec4 sum(0.f);
            for (int j = 0; j < taps; ++j)
                for (int i = 0; i < taps; ++i)
                    sum += Sample(t, (float(x) + (float(i) + 0.5f) / float(taps)) * step - 0.5f,
                                  (float(y) + (float(j) + 0.5f) / float(taps)) * step - 0.5f);
            sum /= float(taps * taps);
            // PNG stores colour that is not multiplied by alpha, so the alpha is divided out
            // again; a fully transparent pixel becomes black instead of dividing by zero.
            const glm::vec3 rgb = sum.a > 0.f ? glm::vec3(sum) / sum.a : glm::vec3(0.f);
            unsigned char* p = &out[(size_t(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = (unsigned char)std::lround(std::clamp(rgb[c], 0.f, 1.f) * 255.f);
            p[3] = (unsigned char)std::lround(std::clamp(sum.a, 0.f, 1.f) * 255.f);
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hoopshot_icon SIZE FILE\n");
        return 2;
    }
    // atoi gives 0 for text that is no number, which the range check then refuses.
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "hoopshot_icon: SIZE must be 16..1024\n");
        return 2;
    }
    IconArt::RegisterAll();
    const auto ball = SpriteLibrary::Get(IconArt::kBall);
    if (!ball) {
        std::fprintf(stderr, "hoopshot_icon: no ball picture\n");
        return 1;
    }
    const std::vector<unsigned char> pixels = Resample(*ball, size);
    if (!stbi_write_png(argv[2], size, size, 4, pixels.data(), size * 4)) {
        std::fprintf(stderr, "hoopshot_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
