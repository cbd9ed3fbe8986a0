#include "app/WindowedRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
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

// The window's options: the settings it opens with; the first window, and a remembered one the
// display no longer holds, open whole on it; a size asked for on the command line is taken as it is.
SdlGlWindow::Options WindowOptions(const WindowSettings& opened, const LaunchOptions& options) {
    SdlGlWindow::Options windowOptions;
    windowOptions.width = opened.width;
    windowOptions.height = opened.height;
    windowOptions.x = opened.x;
    windowOptions.y = opened.y;
    windowOptions.fullscreen = opened.fullscreen;
    if (!(options.windowWidth && options.windowHeight))
        windowOptions.fit = [opened](SdlGlWindow::Options& o, const SdlGlWindow::Area& usable) {
            WindowSettings s = opened;
            s.x = o.x;
            s.y = o.y;
            const WindowSettings fitted = s.FittedTo({usable.x, usable.y, usable.width, usable.height});
            o.width = fitted.width;
            o.height = fitted.height;
            o.x = fitted.x;
            o.y = fitted.y;
        };
    return windowOptions;
}

std::unique_ptr<SdlGlWindow> OpenWindow(const WindowSettings& opened, const LaunchOptions& options) {
    std::string error;
    auto window = SdlGlWindow::Open(WindowOptions(opened, options), error);
    if (!window) {
        std::cerr << "hoopshot: " << error << "\n"
                  << "hoopshot: to play without a window run `hoopshot --headless`; to draw on a virtual\n"
                  << "hoopshot: display run `xvfb-run hoopshot`; to draw without showing the picture set\n"
                  << "hoopshot: SDL_VIDEODRIVER=offscreen\n";
        return nullptr;
    }
    // The window manager's icon for the window: the ball of the game's own icon.
    IconArt::RegisterAll();
    if (const auto ball = SpriteLibrary::Get(IconArt::kBall))
        window->SetIcon(ball->width(), ball->height(), ball->pixels());
    return window;
}

// The frames of one windowed run, from the first to the window's close or the session's end.
class FrameLoop {
public:
    FrameLoop(const LaunchOptions& options, SdlGlWindow& window, GlRenderer& renderer, GameSession& session,
              WindowSettings& left)
        : _options(options),
          _window(window),
          _renderer(renderer),
          _session(session),
          _engine(session.engine()),
          _left(left),
          _fixed(options.StepsFixed()),
          _dt(options.fixedDt) {
        // Controllers are a bonus: a machine without their subsystem plays on with keys and pointer.
        if (std::string why; !_translator.StartControllers(why))
            Debug::LogWarning("No game controllers: " + why);
    }

    // Runs the frames, then writes the picture asked for; returns the exit code.
    int Run() {
        while (!_session.ShouldStop()) {
            const uint64_t frameStart = SDL_GetPerformanceCounter();
            if (_previousStart) _frameTimes.Add((frameStart - *_previousStart) / _frequency);
            _previousStart = frameStart;
            PollEvents();
            if (_engine.quitRequested()) break;
            _renderer.SetDrawableSize(_window.drawableSize());
            StepTime();
            _session.Frame(_dt);
            _drewFrame = true;
            HandleKeys();
            if (_session.ShouldStop() && !_options.screenshot.empty()) {
                if (!WriteShot(_renderer, _options.screenshot)) _exitCode = 1;
                _shotWritten = true;
            }
            _window.Swap();
            Pace(frameStart);
        }
        if (_previousStart) _frameTimes.Add((SDL_GetPerformanceCounter() - *_previousStart) / _frequency);
        Debug::Log(_frameTimes.Summary());
        if (!_options.screenshot.empty() && !_shotWritten) {
            // The window was closed first: draw the state it last showed once more and keep that.
            _renderer.Render(_engine);
            if (!WriteShot(_renderer, _options.screenshot)) _exitCode = 1;
        }
        return _exitCode;
    }

private:
    void PollEvents() {
        SDL_Event event;
        _translator.SetView(_renderer.letterbox(), _window.windowSize(), _window.windowToDrawable());
        while (SDL_PollEvent(&event)) {
            const auto change = _translator.Translate(event, _engine.input());
            // A full-screen window's size and place are the desktop's, not the player's choice.
            if ((change.resized || change.moved) && !_window.fullscreen()) {
                const glm::ivec2 size = _window.windowSize(), at = _window.position();
                if (change.resized) _left.width = size.x, _left.height = size.y;
                if (change.moved) _left.x = at.x, _left.y = at.y;
            }
            if (change.quit) _engine.RequestQuit();
            if (change.minimized) _engine.SetApplicationPaused(true);
            if (change.restored) _engine.SetApplicationPaused(false);
        }
    }

    void StepTime() {
        if (_fixed) return;
        const uint64_t now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a breakpoint) must not fling the ball across the court.
        _dt = _drewFrame ? std::clamp((now - _last) / _frequency, 0.0, WindowedRunner::kMaxFrameTime)
                         : _options.fixedDt;
        _last = now;
    }

    // F11 toggles full screen, F12 writes a screenshot into the data directory.
    void HandleKeys() {
        if (_engine.input().KeyDown(KeyCode::F11)) {
            std::string error;
            if (_window.SetFullscreen(!_window.fullscreen(), error))
                _left.fullscreen = _window.fullscreen();
            else
                Debug::LogWarning(error);
        }
        if (_engine.input().KeyDown(KeyCode::F12)) {
            const auto file = F12File(_engine, _options.dataDir);
            if (WriteShot(_renderer, file)) Debug::Log("Screenshot: " + file.string());
        }
    }

    // About 60 frames a second whatever the swap interval claims: a swap that waits for the
    // display has already spent the frame, one that does not (virtual displays, the offscreen
    // driver, a refused interval) would otherwise spin.
    void Pace(uint64_t frameStart) const {
        if (_fixed && !_options.paced) return;
        const double spent = (SDL_GetPerformanceCounter() - frameStart) / _frequency;
        if (spent < WindowedRunner::kFrameTime)
            std::this_thread::sleep_for(std::chrono::duration<double>(WindowedRunner::kFrameTime - spent));
    }

    const LaunchOptions& _options;
    SdlGlWindow& _window;
    GlRenderer& _renderer;
    GameSession& _session;
    Engine& _engine;
    WindowSettings& _left;
    SdlInputTranslator _translator;
    const bool _fixed;
    const double _frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t _last = SDL_GetPerformanceCounter();
    double _dt;
    bool _drewFrame = false;
    bool _shotWritten = false;
    FrameTimes _frameTimes;
    std::optional<uint64_t> _previousStart;
    int _exitCode = 0;
};
}  // namespace

int WindowedRunner::Run(const LaunchOptions& options) {
    // The window as the player last left it, unless the command line says otherwise.
    const std::filesystem::path settingsFile = WindowSettings::DefaultFile();
    std::string warning;
    const WindowSettings opened = WindowSettings::Load(settingsFile, warning).WithOptions(options);
    if (!warning.empty()) std::cerr << "hoopshot: " << warning << '\n';
    WindowSettings left = opened;
    auto window = OpenWindow(opened, options);
    if (!window) return 1;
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
    std::string error;
    if (!session.Start(error)) {
        std::cerr << "hoopshot: " << error << '\n';
        return 2;
    }
    const int exitCode = FrameLoop(options, *window, renderer, session, left).Run();
    session.Finish();
    // Only a window the player changed is remembered, so runs that never touch it write nothing.
    if (left != opened && !left.Save(settingsFile, error)) std::cerr << "hoopshot: " << error << '\n';
    return exitCode;
}
