#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSession.h"
#include "platform/app/Debug.h"

namespace {

// Rounds played before the growth is measured: the analytics ring fills and the store's and the
// ad network's caches reach their size.
constexpr int kSettlingRounds = 1000;

// Resident set size of this process in bytes (0 where /proc is missing).
double RssBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * 4096.0;
}

// Bytes the allocator has handed out and not had back: finer than RSS for slow growth.
double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

// The soak: the shooting level played by the built-in player (skill 1, so every round is won)
// in one headless session at the game's fixed step, as `hoopshot --headless --autoplay --scene 1`
// runs it. A round is counted when its "Level_Complete" event is logged. Reports RSS and heap
// in use at the start (after the first round, once the level's assets are in) and after the
// rounds, and the heap's growth per round after the first kSettlingRounds, which must stay near
// 0: anything the game keeps per round (an event list, a log, a cache) shows up there. About a
// minute for 5 000 rounds (run it alone: --benchmark_filter=Soak).
void BM_SoakAutoplayedRounds(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() /
        ("hoopshot-soak-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (auto _ : state) {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.scene = 1;
        options.autoplaySkill = 1.0;
        options.seed = 1;
        GameSession session(options);
        std::string error;
        if (!session.Start(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        int won = 0;
        session.engine().AddLogSink([&won](const LogEntry& entry) {
            if (entry.text.find("_Level_Complete") != std::string::npos) ++won;
        });
        const double dt = options.fixedDt;
        while (won < 1) session.Frame(dt);
        const double rssStart = RssBytes(), heapStart = HeapInUse();
        std::printf("soak: RSS at the start %.1f MB (heap in use %.1f MB)\n", rssStart / 1e6,
                    heapStart / 1e6);
        // Caches and the first ads settle in the first rounds; the growth is measured after them.
        const int settled = std::min(kSettlingRounds, rounds / 2);
        while (won < 1 + settled) session.Frame(dt);
        const double heapSettled = HeapInUse();
        while (won < 1 + rounds) session.Frame(dt);
        const double rssEnd = RssBytes(), heapEnd = HeapInUse();
        const double perRound = (heapEnd - heapSettled) / std::max(1, rounds - settled);
        std::printf(
            "soak: RSS after %d rounds %.1f MB (heap in use %.1f MB, %+.1f bytes per round after round %d)\n",
            rounds, rssEnd / 1e6, heapEnd / 1e6, perRound, settled);
        state.counters["rss_start_MB"] = rssStart / 1e6;
        state.counters["rss_end_MB"] = rssEnd / 1e6;
        state.counters["heap_bytes_per_round"] = perRound;
        session.Finish();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}
BENCHMARK(BM_SoakAutoplayedRounds)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
