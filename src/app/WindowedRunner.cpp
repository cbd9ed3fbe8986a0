#include "app/WindowedRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/GameSession.h"
#include "app/ScriptWindowControl.h"
#include "platform/app/SdlInputTranslator.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/SdlGlWindow.h"
#include "platform/time/Clock.h"

namespace {
bool WriteShot(const GlRenderer& renderer, const std::filesystem::path& file) {
    std::string error;
    if (renderer.Capture().WritePng(file, error)) return true;
    std::cerr << "hoopshot: " << error << '\n';
    return false;
}

std::filesystem::path F12File(Engine& engine, const std::string& dataDir) {
    const DateTime now = engine.clock().Now();
    char name[64];
    std::snprintf(name, sizeof name, "screenshot-%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    std::filesystem::path file = std::filesystem::path(dataDir) / (std::string(name) + ".png");
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = std::filesystem::path(dataDir) / (std::string(name) + "-" + std::to_string(n) + ".png");
    return file;
}
}  // namespace

bool WindowedRunner::UsesFixedStep(const LaunchOptions& o) {
    return o.fixedDtGiven || !o.screenshot.empty() || !o.scriptFile.empty();
}

int WindowedRunner::Run(const LaunchOptions& options) {
    std::string error;
    auto window = SdlGlWindow::Open({}, error);
    if (!window) {
        std::cerr << "hoopshot: " << error << " (run with --headless to play without a window)\n";
        return 1;
    }
    GlRenderer renderer;
    if (!renderer.ok()) {
        std::cerr << "hoopshot: the renderer cannot start: " << renderer.error() << '\n';
        return 1;
    }
    renderer.SetDrawableSize(window->drawableSize());

    GameSession session(options);
    // The session opens the sound device itself (or falls back to silence).
    session.setupEngine = [&](Engine& e) { e.SetRenderer(&renderer); };
    session.windowControl = [&](const ScriptCommand& c) { ScriptWindowControl::Apply(window->handle(), c); };
    if (!session.Start(error)) {
        std::cerr << "hoopshot: " << error << '\n';
        return 2;
    }
    Engine& engine = session.engine();

    const bool fixed = UsesFixedStep(options);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double dt = options.fixedDt;
    bool drewFrame = false;
    bool shotWritten = false;
    int exitCode = 0;
    while (!session.ShouldStop()) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            const auto change = SdlInputTranslator::Translate(event, renderer.letterbox(),
                                                              window->windowToDrawable(), engine.input());
            if (change.quit) engine.RequestQuit();
            if (change.minimized) engine.SetApplicationPaused(true);
            if (change.restored) engine.SetApplicationPaused(false);
        }
        if (engine.quitRequested()) break;
        renderer.SetDrawableSize(window->drawableSize());

        if (!fixed) {
            const uint64_t now = SDL_GetPerformanceCounter();
            // A stall (a dragged window, a breakpoint) must not fling the ball across the court.
            dt = drewFrame ? std::clamp((now - last) / frequency, 0.0, kMaxFrameTime) : options.fixedDt;
            last = now;
        }
        session.Frame(dt);
        drewFrame = true;

        if (engine.input().KeyDown(KeyCode::F12)) {
            const auto file = F12File(engine, options.dataDir);
            if (WriteShot(renderer, file)) Debug::Log("Screenshot: " + file.string());
        }
        if (session.ShouldStop() && !options.screenshot.empty()) {
            if (!WriteShot(renderer, options.screenshot)) exitCode = 1;
            shotWritten = true;
        }
        window->Swap();
        if (!window->vsync() && !fixed) {
            // No vsync (virtual displays): keep to about 60 frames a second instead of spinning.
            const double spent = (SDL_GetPerformanceCounter() - frameStart) / frequency;
            if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
        }
    }
    if (!options.screenshot.empty() && !shotWritten) {
        // The window was closed first: draw the state it last showed once more and keep that.
        renderer.Render(engine);
        if (!WriteShot(renderer, options.screenshot)) exitCode = 1;
    }
    session.Finish();
    return exitCode;
}
