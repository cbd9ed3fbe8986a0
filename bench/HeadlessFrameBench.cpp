#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "platform/engine/Engine.h"
#include "platform/time/DateTime.h"

namespace {

// A data directory of its own for one benchmark, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const char* name)
        : _path(std::filesystem::temp_directory_path() / (std::string("hoopshot-bench-") + name)) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    [[nodiscard]] std::string path() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

// The game as `hoopshot --headless --scene S [--autoplay]` runs it, warmed up for `warmSeconds`.
void RunFrames(benchmark::State& state, int scene, bool autoplay, double warmSeconds) {
    DateTime::NameTheZoneFileOnce();  // as the game's main does
    ScratchDir dir(scene == 1 ? "level" : "menu");
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.scene = scene;
    options.seed = 1;                           // the same throws on every run
    if (autoplay) options.autoplaySkill = 1.0;  // as --autoplay plays
    GameSession session(options);
    std::string error;
    if (!session.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    session.engine().SetQuietStderr(true);
    constexpr double kStep = 1.0 / 60.0;
    for (double t = 0.0; t < warmSeconds; t += kStep) session.Frame(kStep);
    const int loadsBefore = session.engine().scenes().loadCount();
    for (auto _ : state) session.Frame(kStep);
    state.counters["loads"] = session.engine().scenes().loadCount() - loadsBefore;
    state.counters["behaviours"] = static_cast<double>(session.engine().behaviourCount());
    session.Finish();
}

// A whole engine frame of the shooting level during play (the autoplayer throwing, balls in
// flight, scoring, and the next level or a retry loaded now and then): the figure to hold
// against BM_BareBulletHoopWorld, a bare Bullet step of the same colliders.
void BM_HeadlessLevelFrame(benchmark::State& state) {
    RunFrames(state, 1, true, 6.0);
}
BENCHMARK(BM_HeadlessLevelFrame);

// A whole engine frame of the main menu, shown and idle.
void BM_HeadlessMenuFrame(benchmark::State& state) {
    RunFrames(state, 0, false, 2.0);
}
BENCHMARK(BM_HeadlessMenuFrame);

}  // namespace

namespace {

// Loading the shooting level again, as Next and Retry do: the objects are built anew, the art
// (textures, meshes, sounds) comes from the caches filled by the first load.
void BM_HeadlessLevelReload(benchmark::State& state) {
    ScratchDir dir("reload");
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.scene = 1;
    GameSession session(options);
    std::string error;
    if (!session.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    session.engine().SetQuietStderr(true);
    for (auto _ : state) session.engine().scenes().LoadSceneNow(1);
    state.counters["behaviours"] = static_cast<double>(session.engine().behaviourCount());
    session.Finish();
}
BENCHMARK(BM_HeadlessLevelReload)->Unit(benchmark::kMicrosecond);

}  // namespace
