#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameSession.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/SdlGlWindow.h"

namespace {

// A first launch's steps, then the level selection (the test ads closed at their X).
constexpr const char* kToLevelSelection =
    "0.5 click ConsentYesButton\n1.0 click Avatar2\n1.5 click AvatarNextButton\n2.0 click NameInput\n"
    "2.2 type Jordan\n2.5 click SaveNameButton\n2.8 click DailyCloseButton\n3.0 click PrivacyOkButton\n5.6 "
    "down 508 40\n"
    "5.65 up 508 40\n6.0 click PlayButton\n6.5 down 508 40\n6.55 up 508 40\n7.0 click CareerButton\n"
    "7.4 down 508 40\n7.45 up 508 40\n";

// One frame of a scene drawn at 540x960 in an offscreen GL context (the software renderer when
// there is no GPU): the 3D pass, the UI and the ad overlay, presented and waited for as the
// window does (the swap and its fence). The scene is played up to a moment and then held
// there: every iteration draws the same state, so the count of iterations never decides which
// frames are timed (the game logic is HeadlessFrameBench's). The CPU column is the whole
// process's, the software renderer's raster threads included. Without a script the menu is a
// first launch's: the consent, profile and privacy dialogs over the menu. A script is played
// for `lead` seconds before the picture is held. Each frame is drawn whole; `held` times what a
// frame that changed nothing costs a player instead (the last frame put back).
void RenderFrames(benchmark::State& state, int scene, const char* script = nullptr, double lead = 0.0,
                  bool held = false) {
    // No display needed: the offscreen driver makes a GL context without one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto window = SdlGlWindow::Open({}, error);
    if (!window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    GlRenderer renderer;
    if (!renderer.ok()) {
        state.SkipWithError(renderer.error().c_str());
        return;
    }
    renderer.stillPictures = held;
    renderer.SetDrawableSize(window->drawableSize());
    const auto dataDir = std::filesystem::temp_directory_path() / "hoopshot-render-bench";
    std::filesystem::remove_all(dataDir);
    LaunchOptions options;
    options.dataDir = dataDir.string();
    options.scene = scene;
    if (script) {
        std::filesystem::create_directories(dataDir);
        options.scriptFile = (dataDir / "script.txt").string();
        std::ofstream(options.scriptFile) << script;
    }
    GameSession session(options);
    options.headless = false;
    session.setupEngine = [&](Engine& e) { e.SetRenderer(&renderer); };
    if (!session.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Uploads and glyph rasterising happen once; measure the frames after them.
    for (int i = 0; i < 5 + int(lead * 60.0); ++i) session.Frame(1.0 / 60.0);
    window->Swap();
    for (auto _ : state) {
        renderer.Render(session.engine());
        window->Swap();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["uiBoxes"] = renderer.stats().uiBoxes;
    state.counters["meshes"] = renderer.stats().meshes;
    state.counters["stillLayers"] = renderer.stats().stillLayers;
    session.Finish();
    std::filesystem::remove_all(dataDir);
}

void BM_RenderLevelFrame(benchmark::State& state) {
    RenderFrames(state, 1);
}
BENCHMARK(BM_RenderLevelFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RenderMenuFrame(benchmark::State& state) {
    RenderFrames(state, 0);
}
BENCHMARK(BM_RenderMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RenderMenuFrameHeld(benchmark::State& state) {
    RenderFrames(state, 0, nullptr, 0.0, true);
}
BENCHMARK(BM_RenderMenuFrameHeld)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The career's level selection: a full-screen panel over the menu.
void BM_RenderLevelSelectionFrame(benchmark::State& state) {
    RenderFrames(state, 0, kToLevelSelection, 8.0);
}
BENCHMARK(BM_RenderLevelSelectionFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
