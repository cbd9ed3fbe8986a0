#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Peak resident memory (MB) of a whole `hoopshot` process that draws `frames` frames of a scene
// in an offscreen window (the software renderer when there is no GPU), or -1 when it failed.
// Fixed steps, so the frames come as fast as the renderer takes them: the hardest case for a
// loop that could run ahead of the GPU.
double PeakRssMb(const std::vector<std::string>& sceneArgs, int frames) {
    const fs::path dataDir = fs::temp_directory_path() / ("hoopshot-rss-bench-" + std::to_string(frames));
    fs::remove_all(dataDir);
    std::vector<std::string> args{HOOPSHOT_BINARY, "--frames",   std::to_string(frames), "--fixed-dt",
                                  "0.0166667",     "--data-dir", dataDir.string()};
    args.insert(args.end(), sceneArgs.begin(), sceneArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    double peak = -1.0;
    if (posix_spawn(&pid, HOOPSHOT_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            peak = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    }
    posix_spawn_file_actions_destroy(&actions);
    fs::remove_all(dataDir);
    return peak;
}

// Peak RSS after 60 and after 3 000 frames of one scene; the second must stay within a few MB
// of the first (nothing piles up per frame) and both within what a phone-sized game needs.
void BM_WindowedPeakRss(benchmark::State& state, std::vector<std::string> sceneArgs) {
    for (auto _ : state) {
        const double short_ = PeakRssMb(sceneArgs, 60);
        const double long_ = PeakRssMb(sceneArgs, 3000);
        if (short_ < 0 || long_ < 0) {
            state.SkipWithError("hoopshot did not run in an offscreen window");
            return;
        }
        state.counters["peakMB_60"] = short_;
        state.counters["peakMB_3000"] = long_;
        state.counters["growthMB"] = long_ - short_;
    }
}
BENCHMARK_CAPTURE(BM_WindowedPeakRss, menu, std::vector<std::string>{"--scene", "0"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WindowedPeakRss, round, std::vector<std::string>{"--scene", "1", "--autoplay"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
