#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplayer.h"
#include "app/LaunchOptions.h"
#include "app/MenuAutoplayer.h"
#include "app/ScriptPlayer.h"
#include "platform/engine/Engine.h"
#include "scenes/GameContent.h"

// One run of the game, shared by the headless and windowed runners: the engine with its saved
// state, clock, log, scenes and scripted input, and the rules for when the run stops.
class GameSession {
public:
    explicit GameSession(LaunchOptions options);
    ~GameSession();

    // Opens the saved state, reads the script and the content, and loads the start scene.
    // On failure returns false with a message for stderr.
    bool Start(std::string& error);

    // Before each frame: queues the scripted input that is due.
    void BeforeFrame();
    // One frame of the given real duration (BeforeFrame, then the engine frame).
    void Frame(double unscaledDeltaTime);
    [[nodiscard]] bool ShouldStop() const;
    // The quit step, the final flush and the unloading of the scenes.
    void Finish();

    [[nodiscard]] Engine& engine() { return *_engine; }
    [[nodiscard]] const LaunchOptions& options() const { return _options; }
    [[nodiscard]] const GameContent& content() const { return *_content; }

    // A second home for every log line from the engine's start (the windowed runner's crash
    // reporter); set before Start, may be empty.
    Debug::Sink logSink;
    // Called in Start once the engine is made, before the first scene is built: the window and
    // the page add their screen here (AddScreen).
    std::function<void(Engine&)> setupEngine;

    // What a run drawn on a screen adds to its engine: the renderer, and the keyboard and
    // controller focus, held off while a full-screen ad is up.
    static void AddScreen(Engine& engine, FrameRenderer& renderer);

    // Finds the screen centre of a UI object by name; set by the UI layer for "click".
    ScriptPlayer::Locator locator;
    // The window's side of the script ("resize", "window"); set by the windowed runner before
    // Start, empty headless.
    ScriptPlayer::WindowControl windowControl;

private:
    LaunchOptions _options;
    std::optional<GameContent> _content;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<ScriptPlayer> _script;
    std::unique_ptr<MenuAutoplayer> _menuAutoplayer;
    std::unique_ptr<Autoplayer> _autoplayer;
};
