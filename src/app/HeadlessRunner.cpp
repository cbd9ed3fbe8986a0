#include "app/HeadlessRunner.h"

#include <iostream>

#include "app/GameSession.h"

int HeadlessRunner::Run(const LaunchOptions& options) {
    if (!options.frames && !options.seconds && options.scriptFile.empty() && !options.autoplaySkill) {
        // Without a limit a headless run would never end; say so instead of hanging.
        std::cerr << "hoopshot: a headless run needs --frames, --seconds, --script or --autoplay\n";
        return 2;
    }
    GameSession session(options);
    std::string error;
    if (!session.Start(error)) {
        std::cerr << "hoopshot: " << error << '\n';
        return 2;
    }
    while (!session.ShouldStop()) session.Frame(options.fixedDt);
    session.Finish();
    return 0;
}
