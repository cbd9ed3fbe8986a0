#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "QuietSpawn.h"

// Each scene as a player sees it: the real game in an offscreen window on this machine's GL (the
// software renderer when there is no GPU), paced to 60 frames a second, beside the least a
// 60 Hz SDL2 + GL 3.3 program does (bench/reference/PacedClear.cpp: a clear, the swap, a fence
// and the sleep). `cores` is the whole process's CPU time (every thread, the renderer's raster
// threads included) over a 10 s window of wall time once the scene is up; `peakMiB` the
// process's peak resident memory over the whole run. Run it alone and on a quiet machine:
//   build/bench/hoopshot_bench --benchmark_filter=Paced
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kWindowSeconds = 10.0;
// The first launch's dialogs answered, in a headless run before the measured one.
constexpr const char* kFirstLaunch =
    "0.5 click ConsentYesButton\n1.0 click Avatar2\n1.5 click AvatarNextButton\n2.0 click NameInput\n"
    "2.2 type Jordan\n2.5 click SaveNameButton\n2.8 click DailyCloseButton\n3.0 click PrivacyOkButton\n";
constexpr const char* kFirstDay = "2026-12-24T09:00";

struct Paced {
    bool ok = false;
    double cores = 0.0;
    double peakMiB = 0.0;
};

double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; fields >> field && i <= 15; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Runs `args` (args[0] the program) to its end, its stdout into `stdoutPath`; the CPU it spent
// from `settle` seconds after its start to its exit, over that wall time.
Paced RunPaced(const std::vector<std::string>& args, double settle,
               const std::string& stdoutPath = "/dev/null") {
    Paced run;
    const auto start = Clock::now();
    if (const pid_t pid =
            SpawnQuiet(args, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, stdoutPath)) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(settle));
        const double cpuAtSettle = ProcessCpuSeconds(pid);
        const auto settled = Clock::now();
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            const double wall = std::chrono::duration<double>(Clock::now() - settled).count();
            const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
            run.ok = wall > 0.0;
            run.cores = (cpu - cpuAtSettle) / wall;
            run.peakMiB = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
        }
    }
    return run;
}

void Report(benchmark::State& state, const Paced& run) {
    if (!run.ok) {
        state.SkipWithError("the program did not run in an offscreen window");
        return;
    }
    state.counters["cores"] = run.cores;
    state.counters["peakMiB"] = run.peakMiB;
}

void BM_PacedReference(benchmark::State& state) {
    for (auto _ : state)
        Report(state, RunPaced({HOOPSHOT_REFERENCE_BINARY, std::to_string(1.0 + kWindowSeconds)}, 1.0));
}
BENCHMARK(BM_PacedReference)->Iterations(1)->Unit(benchmark::kSecond);

struct Scene {
    std::vector<std::string> args;
    const char* script = nullptr;  // played paced, at the fixed step
    bool returning = false;        // the data directory of a player who finished the first launch
    double settle = 1.0;           // seconds from the start to the measured window
};

// One scene paced for kWindowSeconds once it is up, from a fresh data directory and one seed.
// Full-screen test ads close themselves, so the window measures the scene, not an ad over it.
void BM_PacedScene(benchmark::State& state, const Scene& scene) {
    const fs::path dir = fs::temp_directory_path() / "hoopshot-paced-bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string data = (dir / "data").string();
    std::vector<std::string> args{HOOPSHOT_BINARY, "--seed",        "1", "--data-dir", data,
                                  "--ads",         "autoclose=true"};
    if (scene.returning) {
        std::ofstream(dir / "first.txt") << kFirstLaunch;
        Paced prep = RunPaced({HOOPSHOT_BINARY, "--headless", "--script", (dir / "first.txt").string(),
                               "--seconds", "4", "--now", kFirstDay, "--data-dir", data},
                              0.0);
        if (!prep.ok) {
            state.SkipWithError("the first launch did not run headless");
            return;
        }
    }
    if (scene.script) {
        std::ofstream(dir / "script.txt") << scene.script;
        args.insert(args.end(), {"--script", (dir / "script.txt").string(), "--paced"});
    }
    args.insert(args.end(), scene.args.begin(), scene.args.end());
    args.insert(args.end(), {"--seconds", std::to_string(scene.settle + kWindowSeconds)});
    for (auto _ : state) Report(state, RunPaced(args, scene.settle));
    fs::remove_all(dir);
}
// A first launch: the consent dialog over the menu (then the profile, the day's reward and the
// privacy box would follow).
BENCHMARK_CAPTURE(BM_PacedScene, menu_first_launch, Scene{{}, nullptr, false, 7.0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
// The next day: the seven-day panel open over the menu.
BENCHMARK_CAPTURE(BM_PacedScene, menu_return_seven_day,
                  Scene{{"--now", "2026-12-25T09:00"}, nullptr, true, 7.0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
// A round played by the built-in player.
BENCHMARK_CAPTURE(BM_PacedScene, round, Scene{{"--scene", "1", "--autoplay"}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_PacedScene, wheel, Scene{{"--scene", "2"}})->Iterations(1)->Unit(benchmark::kSecond);
// The shop's player screen, reached from the menu by a returning player.
BENCHMARK_CAPTURE(BM_PacedScene, shop,
                  Scene{{"--now", "2026-12-24T10:00"},
                        "0.5 click DailyCloseButton\n1.0 click CustomizeButton\n",
                        true,
                        7.0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A 60 s session run with `extra` arguments from a fresh data directory, its stdout logged:
// `peakMiB` is the process's peak resident memory over the session, `longestFrameMs` the longest
// frame after the first and `framesOver33ms` how many took longer than two 60 Hz refreshes, as
// the game's own frame log counts them at exit.
void RunSession(benchmark::State& state, const std::string& name, const std::vector<std::string>& extra,
                const std::string& script = "") {
    const fs::path dir = fs::temp_directory_path() / ("hoopshot-paced-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string log = (dir / "log.txt").string();
    std::vector<std::string> args{HOOPSHOT_BINARY, "--seconds",  "60",
                                  "--log",         "--data-dir", (dir / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    if (!script.empty()) {
        std::ofstream(dir / "session.txt") << script;
        args.insert(args.end(), {"--paced", "--script", (dir / "session.txt").string()});
    }
    for (auto _ : state) {
        const Paced run = RunPaced(args, 1.0, log);
        std::ifstream in(log);
        std::string line, frames;
        while (std::getline(in, line))
            if (line.rfind("Frame times:", 0) == 0) frames = line;
        int count = 0, longestAt = 0, over = 0;
        double longest = 0.0;
        if (!run.ok ||
            std::sscanf(frames.c_str(),
                        "Frame times: %d frames, longest after the first %lf ms (frame %d), %d over", &count,
                        &longest, &longestAt, &over) != 4) {
            state.SkipWithError("the session did not run, or logged no frame times");
            break;
        }
        Report(state, run);
        state.counters["longestFrameMs"] = longest;
        state.counters["framesOver33ms"] = over;
    }
    fs::remove_all(dir);
}

// A whole session as the built-in player has it: from a first launch through the menu's first
// dialogs, the fortune wheel, the menu, the shop and a round (seed 3).
void BM_PacedSession(benchmark::State& state) {
    RunSession(state, "autoplay", {"--autoplay", "--seed", "3"});
}
BENCHMARK(BM_PacedSession)->Iterations(1)->Unit(benchmark::kSecond);

// The same minute in a written order: a first launch, a round (its opening skipped, three
// throws), home to the menu, the shop, back, the fortune wheel and a spin. The test network's
// full-screen ads close themselves after 0.4 s, so none of them eats a press.
void BM_PacedScriptedSession(benchmark::State& state) {
    const std::string script = std::string(kFirstLaunch) +
                               "6.5 click PlayButton\n8.0 click CareerButton\n9.5 click LevelCard1\n"
                               "12.0 tap\n14.0 tap\n17.0 tap\n20.0 click PauseButton\n"
                               "21.0 click PausePanel/HomeButton\n23.0 click DailyCloseButton\n"
                               "25.0 click CustomizeButton\n29.0 click ShopBackButton\n"
                               "32.0 click SpinWheelButton\n36.0 click SpinButton\n";
    RunSession(state, "scripted", {"--ads", "autoclose=1,interstitial=0.4,appOpen=0.4,rewarded=0.4"}, script);
}
BENCHMARK(BM_PacedScriptedSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
