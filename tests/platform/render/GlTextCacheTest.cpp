#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/GlTextCache.h"
#include "platform/render/SdlGlWindow.h"

namespace {

// Each text's image is a texture the driver holds, so the cache keeps only what is drawn: an
// amount counted up on screen leaves one image a frame behind it, and those must not pile up.
TEST(GlTextCache, KeepsWhatIsDrawnAndDropsWhatWasNotDrawnForASecond) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = SdlGlWindow::Open({}, error);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
    GlTextCache cache(GlContextToken::Make(), HOOPSHOT_FONT_DIR);

    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_NE(cache.Get("SCORE", 28, true), nullptr);
        ASSERT_NE(cache.Get("+" + std::to_string(frame), 28, true), nullptr);  // counted up
        cache.EndFrame();
        EXPECT_LE(cache.size(), 63u) << "frame " << frame;
    }
    for (int frame = 0; frame < 61; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.size(), 0u) << "nothing drawn for a second";
}

}  // namespace
