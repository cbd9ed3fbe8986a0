#include "app/WindowedRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <thread>

#include "app/CrashReporter.h"
#include "app/FrameTimes.h"
#include "app/GameSession.h"
#include "app/ScriptWindowControl.h"
#include "app/WindowSettings.h"
#include "platform/app/SdlInputTranslator.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/SdlGlWindow.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/time/Clock.h"
#include "scenes/art/IconArt.h"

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

int WindowedRunner::Run(const LaunchOptions& options) {
    std::string error;
    // The window as the player last left it, unless the command line says otherwise.
    const std::filesystem::path settingsFile = WindowSettings::DefaultFile();
    std::string warning;
    const WindowSettings opened = WindowSettings::Load(settingsFile, warning).WithOptions(options);
    if (!warning.empty()) std::cerr << "hoopshot: " << warning << '\n';
    WindowSettings left = opened;
    SdlGlWindow::Options windowOptions;
    windowOptions.width = opened.width;
    windowOptions.height = opened.height;
    windowOptions.x = opened.x;
    windowOptions.y = opened.y;
    windowOptions.fullscreen = opened.fullscreen;
    // The first window, and a remembered one the display no longer holds, open whole on it; a
    // size asked for on the command line is taken as it is.
    if (!(options.windowWidth && options.windowHeight))
        windowOptions.fit = [&opened](SdlGlWindow::Options& o, const SdlGlWindow::Area& usable) {
            WindowSettings s = opened;
            s.x = o.x;
            s.y = o.y;
            const WindowSettings fitted = s.FittedTo({usable.x, usable.y, usable.width, usable.height});
            o.width = fitted.width;
            o.height = fitted.height;
            o.x = fitted.x;
            o.y = fitted.y;
        };
    auto window = SdlGlWindow::Open(windowOptions, error);
    if (!window) {
        std::cerr << "hoopshot: " << error << "\n"
                  << "hoopshot: to play without a window run `hoopshot --headless`; to draw on a virtual\n"
                  << "hoopshot: display run `xvfb-run hoopshot`; to draw without showing the picture set\n"
                  << "hoopshot: SDL_VIDEODRIVER=offscreen\n";
        return 1;
    }
    // The window manager's icon for the window: the ball of the game's own icon.
    IconArt::RegisterAll();
    if (const auto ball = SpriteLibrary::Get(IconArt::kBall))
        window->SetIcon(ball->width(), ball->height(), ball->pixels());
    GlRenderer renderer;
    if (!renderer.ok()) {
        std::cerr << "hoopshot: the renderer cannot start: " << renderer.error() << '\n';
        return 1;
    }
    renderer.SetDrawableSize(window->drawableSize());

    GameSession session(options);
    session.logSink = CrashReporter::LogSink();
    // The session opens the sound device itself (or falls back to silence).
    session.setupEngine = [&](Engine& e) { GameSession::AddScreen(e, renderer); };
    session.windowControl = [&](const ScriptCommand& c) { ScriptWindowControl::Apply(window->handle(), c); };
    if (!session.Start(error)) {
        std::cerr << "hoopshot: " << error << '\n';
        return 2;
    }
    Engine& engine = session.engine();
    // Controllers are a bonus: a machine without their subsystem plays on with keys and pointer.
    SdlInputTranslator translator;
    if (std::string why; !translator.StartControllers(why)) Debug::LogWarning("No game controllers: " + why);

    const bool fixed = options.StepsFixed();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double dt = options.fixedDt;
    bool drewFrame = false;
    bool shotWritten = false;
    FrameTimes frameTimes;
    std::optional<uint64_t> previousStart;
    int exitCode = 0;
    while (!session.ShouldStop()) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        if (previousStart) frameTimes.Add((frameStart - *previousStart) / frequency);
        previousStart = frameStart;
        SDL_Event event;
        translator.SetView(renderer.letterbox(), window->windowSize(), window->windowToDrawable());
        while (SDL_PollEvent(&event)) {
            const auto change = translator.Translate(event, engine.input());
            // A full-screen window's size and place are the desktop's, not the player's choice.
            if ((change.resized || change.moved) && !window->fullscreen()) {
                const glm::ivec2 size = window->windowSize(), at = window->position();
                if (change.resized) left.width = size.x, left.height = size.y;
                if (change.moved) left.x = at.x, left.y = at.y;
            }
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

        if (engine.input().KeyDown(KeyCode::F11)) {
            if (window->SetFullscreen(!window->fullscreen(), error))
                left.fullscreen = window->fullscreen();
            else
                Debug::LogWarning(error);
        }
        if (engine.input().KeyDown(KeyCode::F12)) {
            const auto file = F12File(engine, options.dataDir);
            if (WriteShot(renderer, file)) Debug::Log("Screenshot: " + file.string());
        }
        if (session.ShouldStop() && !options.screenshot.empty()) {
            if (!WriteShot(renderer, options.screenshot)) exitCode = 1;
            shotWritten = true;
        }
        window->Swap();
        if (!fixed || options.paced) {
            // About 60 frames a second whatever the swap interval claims: a swap that waits for
            // the display has already spent the frame, one that does not (virtual displays, the
            // offscreen driver, a refused interval) would otherwise spin.
            const double spent = (SDL_GetPerformanceCounter() - frameStart) / frequency;
            if (spent < kFrameTime)
                std::this_thread::sleep_for(std::chrono::duration<double>(kFrameTime - spent));
        }
    }
    if (previousStart) frameTimes.Add((SDL_GetPerformanceCounter() - *previousStart) / frequency);
    Debug::Log(frameTimes.Summary());
    if (!options.screenshot.empty() && !shotWritten) {
        // The window was closed first: draw the state it last showed once more and keep that.
        renderer.Render(engine);
        if (!WriteShot(renderer, options.screenshot)) exitCode = 1;
    }
    session.Finish();
    // Only a window the player changed is remembered, so runs that never touch it write nothing.
    if (left != opened && !left.Save(settingsFile, error)) std::cerr << "hoopshot: " << error << '\n';
    return exitCode;
}
