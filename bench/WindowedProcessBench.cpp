#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "QuietSpawn.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    bool ok = false;
    double peakMb = 0.0;       // peak resident memory of the whole process
    double wallSeconds = 0.0;  // from spawn to exit
};

// One whole `hoopshot` process drawing `frames` fixed-step frames in an offscreen window (the
// software renderer when there is no GPU), from a fresh data directory (a first launch) and
// one seed, so every run plays the same.
// `extraEnv` and the offscreen driver come first in its environment, so they win over the caller's.
Run RunGame(const std::vector<std::string>& gameArgs, int frames, const std::vector<std::string>& extraEnv) {
    const fs::path dataDir = fs::temp_directory_path() / ("hoopshot-process-bench-" + std::to_string(frames));
    fs::remove_all(dataDir);
    std::vector<std::string> args{
        HOOPSHOT_BINARY, "--frames", std::to_string(frames), "--fixed-dt",    "0.0166667",
        "--seed",        "1",        "--data-dir",           dataDir.string()};
    args.insert(args.end(), gameArgs.begin(), gameArgs.end());
    std::vector<std::string> firstEnv = extraEnv;
    firstEnv.emplace_back("SDL_VIDEODRIVER=offscreen");
    Run run;
    const auto start = std::chrono::steady_clock::now();
    if (const pid_t pid = SpawnQuiet(args, firstEnv)) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            run.ok = true;
            run.peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
            run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    fs::remove_all(dataDir);
    return run;
}

// Peak RSS after 60 and after 3 000 frames of one scene, with a (silent) sound device open as a
// player has one; the second must stay within a few MB of the first (nothing piles up per
// frame) and both within what a phone-sized game needs. Fixed steps, so the frames come as fast
// as the renderer takes them: the hardest case for a loop that could run ahead of the GPU.
// Run it alone: a process spawned beside other benchmarks is charged their memory.
void BM_WindowedPeakRss(benchmark::State& state, std::vector<std::string> sceneArgs) {
    const std::vector<std::string> sound{"SDL_AUDIODRIVER=dummy"};
    for (auto _ : state) {
        const Run short_ = RunGame(sceneArgs, 60, sound);
        const Run long_ = RunGame(sceneArgs, 3000, sound);
        if (!short_.ok || !long_.ok) {
            state.SkipWithError("hoopshot did not run in an offscreen window");
            return;
        }
        state.counters["peakMB_60"] = short_.peakMb;
        state.counters["peakMB_3000"] = long_.peakMb;
        state.counters["growthMB"] = long_.peakMb - short_.peakMb;
    }
}
BENCHMARK_CAPTURE(BM_WindowedPeakRss, menu, std::vector<std::string>{"--scene", "0"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WindowedPeakRss, round, std::vector<std::string>{"--scene", "1", "--autoplay"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A first launch to its first frame and out again, as `hoopshot --frames 1` in an offscreen
// window with this machine's sound (none on a server): the median of the repetitions is the
// figure to quote.
void BM_WindowedColdStart(benchmark::State& state) {
    for (auto _ : state) {
        const Run run = RunGame({}, 1, {});
        if (!run.ok) {
            state.SkipWithError("hoopshot did not run in an offscreen window");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
    }
}
BENCHMARK(BM_WindowedColdStart)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
