#include <benchmark/benchmark.h>

#include <memory>

#include "scenes/sound/ClipSynth.h"
#include "scenes/sound/SoundBank.h"

namespace {

// The whole bank, as the game makes it at start: should stay well under 100 ms.
void BM_SynthesizeSoundBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Synthesize());
    state.SetLabel("8 clips");
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each clip on its own, on one thread, to see which one to make cheaper.
struct Recipe {
    const char* name;
    std::shared_ptr<const AudioClip> (*make)();
};
constexpr Recipe kRecipes[] = {
    {"click", ClipSynth::Click},    {"throw", ClipSynth::BallThrow},       {"cheer", ClipSynth::Cheer},
    {"win", ClipSynth::WinStinger}, {"loss", ClipSynth::LossStinger},      {"zip", ClipSynth::Zip},
    {"menu", ClipSynth::MenuLoop},  {"gameplay", ClipSynth::GameplayLoop}, {"panel", ClipSynth::PanelLoop},
};

void BM_SynthesizeClip(benchmark::State& state) {
    const Recipe& r = kRecipes[state.range(0)];
    size_t samples = 0;
    for (auto _ : state) {
        auto clip = r.make();
        samples = clip->samples.size();
        benchmark::DoNotOptimize(clip);
    }
    state.SetLabel(r.name);
    state.counters["samples/s"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SynthesizeClip)->DenseRange(0, std::size(kRecipes) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
