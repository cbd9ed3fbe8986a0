#pragma once

#include "app/LaunchOptions.h"

// Runs the game with no window, no GL and no sound device, at a fixed time step, as fast as
// the CPU allows, until the frames or seconds run out or the game quits. Returns the exit code.
class HeadlessRunner {
public:
    static int Run(const LaunchOptions& options);
};
