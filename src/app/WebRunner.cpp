/*
 * Starts the game inside a browser page and runs it one frame per browser callback. Start reads
 * the query, then either prints the saved state and returns, or builds window, renderer and
 * session in that order and registers Frame. Start returns while the game goes on, so what the
 * frames need is kept in one global Page. Each frame feeds the events to the engine, updates the
 * drawable size, advances the session and then checks whether to stop. A failure to start is shown
 * on the page and no frame is registered.
 */
#include "app/WebRunner.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/PrefsTool.h"
#include "app/WebQuery.h"
#include "app/WindowedRunner.h"
#include "platform/app/SdlInputTranslator.h"
#include "platform/prefs/BrowserStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/SdlGlWindow.h"
#include "scenes/sound/SoundBank.h"

namespace {
constexpr const char* kScriptFile = "/tmp/hoopshot-script.txt";

void ConsoleError(const std::string& text) {
    EM_ASM({ console.error(UTF8ToString($0)); }, text.c_str());
}

// The page's status line, where "Loading" stood until the first frame.
void ShowStatus(const std::string& text) {
    EM_ASM(
        {
            var line = document.getElementById("loading");
            if (line) {
                // textContent shows the message as plain characters, so markup in it is not
                // interpreted.
                line.textContent = UTF8ToString($0);
                line.hidden = false;
            }
        },
        text.c_str());
}

// A page that cannot start says why on the console and on the page.
void CannotStart(const std::string& why) {
    ConsoleError("hoopshot: " + why);
    ShowStatus("Hoopshot cannot start here: " + why);
}

// clang-format off
EM_JS(char*, hoopshot_page_query, (), {
    var text = location.search;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

std::string PageQuery() {
    // The script side allocates this copy with _malloc and hands over ownership, so it is copied
    // into a string and then freed here.
    char* text = hoopshot_page_query();
    std::string query = text;
    std::free(text);
    return query;
}

// The query as the command line it stands for; a bad one is reported and the defaults are used.
CommandLine::Result ReadQuery(const std::string& query, bool& prefsDump) {
    std::vector<std::string> words{"hoopshot"};
    std::string error;
    if (auto read = WebQuery::Parse(query, error)) {
        words.insert(words.end(), read->arguments.begin(), read->arguments.end());
        if (read->script) {
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the command line is parsed.
            std::ofstream(kScriptFile, std::ios::binary) << *read->script;
            words.insert(words.end(), {"--script", kScriptFile});
        }
        prefsDump = read->prefsDump;
    } else {
        ConsoleError("hoopshot: " + error + "; the game starts with the defaults");
    }
    words.insert(words.end(), {"--data-dir", WebRunner::kDataDir});
    std::vector<const char*> argv;
    // argv holds pointers into the strings of `words`, so `words` must not change until Parse
    // returns.
    for (const auto& w : words) argv.push_back(w.c_str());
    CommandLine::Result parsed = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
    // An Exit instead of options drops the query altogether, including a requested dump; the
    // second parse is given only the data directory.
    if (const auto* exit = std::get_if<CommandLine::Exit>(&parsed)) {
        // The command line's advice to run --help means nothing in a page.
        std::string message = exit->message.substr(0, exit->message.find("\nRun with --help"));
        while (!message.empty() && message.back() == '\n') message.pop_back();
        ConsoleError(message + "\nhoopshot: the game starts with the defaults");
        prefsDump = false;
        const char* defaults[] = {"hoopshot", "--data-dir", WebRunner::kDataDir};
        parsed = CommandLine::Parse(3, defaults);
    }
    return parsed;
}

// What lives as long as the page plays.
struct Page {
    // Members are destroyed from last to first, so the session goes before the renderer it draws
    // with, and the renderer before the window.
    std::unique_ptr<SdlGlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<GameSession> session;
    SdlInputTranslator translator;
    bool fixed = false;
    double fixedDt = 1.0 / 60.0;
    double last = 0.0;
    bool drewFrame = false;
    bool soundsLeft = true;
};
std::unique_ptr<Page> gPage;

// Ends the frames but keeps gPage, since Frame is still running with references into it when this
// is called.
void Stop(const char* why) {
    Page& p = *gPage;
    const TimeState& t = p.session->engine().time();
    std::printf("hoopshot: stopped (%s) after %lld frames, %.2f s\n", why,
                static_cast<long long>(t.frameCount), t.realtimeSinceStartup);
    std::fflush(stdout);
    emscripten_cancel_main_loop();
    p.session->Finish();
}

void Frame() {
    Page& p = *gPage;
    Engine& engine = p.session->engine();
    SDL_Event event;
    // The view must be in place before the loop below translates events with it.
    p.translator.SetView(p.renderer->letterbox(), p.window->windowSize(), p.window->windowToDrawable());
    while (SDL_PollEvent(&event)) {
        const auto change = p.translator.Translate(event, engine.input());
        if (change.minimized) engine.SetApplicationPaused(true);
        if (change.restored) engine.SetApplicationPaused(false);
    }
    // Done after the events, so a resize handled in this poll already counts for this frame's
    // drawing.
    p.renderer->SetDrawableSize(p.window->drawableSize());

    double dt = p.fixedDt;
    const double now = emscripten_get_now() / 1000.0;
    // On the first frame `last` is still 0, so now - last would be the time since the page loaded;
    // the fixed step stands in for it. Later, a gap of 10 s between frames gives a step of at most
    // kMaxFrameTime.
    if (!p.fixed && p.drewFrame) dt = std::clamp(now - p.last, 0.0, WindowedRunner::kMaxFrameTime);
    p.last = now;
    p.session->Frame(dt);
    if (!p.drewFrame) {
        std::puts("hoopshot: first frame");
        std::fflush(stdout);
    }
    p.drewFrame = true;
    // Once PrepareNext has returned false it is not called again.
    if (p.soundsLeft) p.soundsLeft = SoundBank::PrepareNext();
    if (engine.quitRequested())
        Stop("the game quit");
    else if (p.session->ShouldStop())
        Stop("the run's time is up");
}
}  // namespace

void WebRunner::Start(bool storeKept) {
    bool prefsDump = false;
    const CommandLine::Result parsed = ReadQuery(PageQuery(), prefsDump);
    if (prefsDump) {
        PrefsCommand dump;
        dump.action = "dump";
        dump.dataDir = kDataDir;
        const int code = PrefsTool::Run(dump, std::cout, std::cerr);
        std::cout << "hoopshot: stopped (prefs dump, exit code " << code << ")" << std::endl;
        ShowStatus("The saved state is printed on the browser's console.");
        return;
    }
    const LaunchOptions& options = std::get<LaunchOptions>(parsed);

    gPage = std::make_unique<Page>();
    Page& p = *gPage;
    std::string error;
    p.window = SdlGlWindow::Open({}, error);
    if (!p.window) {
        CannotStart(error);
        return;
    }
    p.renderer = std::make_unique<GlRenderer>();
    if (!p.renderer->ok()) {
        CannotStart("the renderer cannot start: " + p.renderer->error());
        return;
    }
    p.renderer->SetDrawableSize(p.window->drawableSize());
    p.session = std::make_unique<GameSession>(options);
    // Must be set before the session starts. `p` refers to the heap object held by gPage, so the
    // captured reference stays valid after this function returns.
    p.session->setupEngine = [&p, storeKept](Engine& e) {
        GameSession::AddScreen(e, *p.renderer);
        if (storeKept) e.prefs().SetCommittedListener([] { BrowserStore::Persist(); });
    };
    if (!p.session->Start(error)) {
        CannotStart(error);
        return;
    }
    // The browser's gamepads, when it has any to offer.
    if (std::string why; !p.translator.StartControllers(why))
        Debug::LogWarning("No game controllers: " + why);
    p.fixed = options.StepsFixed();
    p.fixedDt = options.fixedDt;
    // A rate of 0 uses the browser's animation frames, and false makes the call return at once, so
    // Start's locals are gone when Frame runs.
    emscripten_set_main_loop(Frame, 0, false);
}
