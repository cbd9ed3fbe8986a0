/*
 * Checks how launch options are laid over remembered window settings: given options win, and
 * whatever they leave out stays as remembered.
 */
#include <gtest/gtest.h>

#include "app/WindowSettings.h"

namespace {

TEST(WindowSettingsLaunch, TheCommandLineGoesOverWhatWasRemembered) {
    WindowSettings remembered;
    remembered.width = 700;
    remembered.height = 900;
    remembered.x = 40;
    remembered.y = 50;
    struct Case {
        const char* name;
        std::optional<int> width, height;
        bool fullscreen;
        WindowSettings expected;
    };
    // The expected values start as copies of remembered, so the comparison also proves that the
    // position, and for full screen the windowed size, are left alone.
    WindowSettings sized = remembered;
    sized.width = 600;
    sized.height = 800;
    WindowSettings full = remembered;
    full.fullscreen = true;
    const Case cases[] = {
        {"no options", {}, {}, false, remembered},
        {"--window keeps the place", 600, 800, false, sized},
        {"--fullscreen keeps the windowed size for F11", {}, {}, true, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchOptions options;
        options.windowWidth = c.width;
        options.windowHeight = c.height;
        options.fullscreen = c.fullscreen;
        // Remembered is reused in each case, so WithOptions must return a new value and leave its
        // source unchanged.
        EXPECT_EQ(remembered.WithOptions(options), c.expected);
    }
    // Without --fullscreen a remembered full screen stays full screen.
    EXPECT_TRUE(full.WithOptions(LaunchOptions{}).fullscreen);
}

}  // namespace
