#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameSession.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/SdlGlWindow.h"

namespace {

// One whole frame of a scene drawn at 540x960 in an offscreen GL context (the software
// renderer when there is no GPU): game logic, the 3D pass, the UI and the ad overlay, finished
// on the GPU side. The menu is a first launch's: the consent, profile and privacy dialogs over
// the menu, the screen with the most UI.
void RenderFrames(benchmark::State& state, int scene) {
    // No display needed: the offscreen driver makes a GL context without one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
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
    renderer.SetDrawableSize(window->drawableSize());
    const auto dataDir = std::filesystem::temp_directory_path() / "hoopshot-render-bench";
    std::filesystem::remove_all(dataDir);
    LaunchOptions options;
    options.dataDir = dataDir.string();
    options.scene = scene;
    GameSession session(options);
    options.headless = false;
    session.setupEngine = [&](Engine& e) { e.SetRenderer(&renderer); };
    if (!session.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Uploads and glyph rasterising happen once; measure the frames after them.
    for (int i = 0; i < 5; ++i) session.Frame(1.0 / 60.0);
    glFinish();
    for (auto _ : state) {
        session.Frame(1.0 / 60.0);
        glFinish();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["meshes"] = renderer.stats().meshes;
    session.Finish();
    std::filesystem::remove_all(dataDir);
}

void BM_RenderLevelFrame(benchmark::State& state) {
    RenderFrames(state, 1);
}
BENCHMARK(BM_RenderLevelFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RenderMenuFrame(benchmark::State& state) {
    RenderFrames(state, 0);
}
BENCHMARK(BM_RenderMenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
