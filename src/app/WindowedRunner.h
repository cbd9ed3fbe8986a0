#pragma once

#include "app/LaunchOptions.h"

// Runs the game in a portrait window (resizable, letterboxed) with OpenGL, mouse, touch, keyboard,
// game controllers (see SdlInputTranslator and UiFocusNavigator) and sound, until the window is
// closed, the game quits, or the frames or seconds run out. The window opens as the player last
// left it (WindowSettings), --window and --fullscreen over that; F11 toggles full screen; at exit
// the settings are written only if the player changed the window during the run.
// Time: each frame is driven by the measured frame time, clamped to kMaxFrameTime, except in
// runs that must repeat exactly (a screenshot, a script, an explicit --fixed-dt): those step by
// the fixed step, as fast as the display allows, so the same run draws the same pictures. A
// measured-time frame that took less than kFrameTime is padded to it, so the game draws about 60
// frames a second with or without vsync (a fixed-step run too with --paced, as the benchmarks
// of a scripted session use); in every mode the window keeps at most one frame in
// flight (SdlGlWindow::Swap). F12 writes a screenshot into the data directory; --screenshot
// writes the last frame. Returns the exit code.
class WindowedRunner {
public:
    static int Run(const LaunchOptions& options);

    static constexpr double kMaxFrameTime = 0.1;
    static constexpr double kFrameTime = 1.0 / 60.0;
};
