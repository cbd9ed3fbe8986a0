#include "scenes/sound/SoundBank.h"

#include <future>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>

#include "scenes/sound/ClipSynth.h"

namespace {

using Make = std::shared_ptr<const AudioClip> (*)();

// A clip of the shared bank: its length at once, its samples when first asked for.
std::shared_ptr<const AudioClip> Later(const char* name, double seconds, Make make) {
    return AudioClip::Deferred(name, ClipSynth::Frames(seconds), [make] { return make()->samples; });
}

// The worker that makes the shared bank's samples ahead of their first use; joined at exit so no
// synthesis outlives the process's statics.
struct Preparer {
    std::once_flag started;
    std::thread worker;
    ~Preparer() {
        if (worker.joinable()) worker.join();
    }
};
Preparer gPreparer;

}  // namespace

SoundBank SoundBank::Synthesize() {
    // The crowd and the two loops take most of the time; each clip has its own noise seed, so
    // making them side by side gives the same samples as making them one after another. Where no
    // thread can be started they are made here, when their results are asked for.
    constexpr auto kPolicy = std::launch::async | std::launch::deferred;
    auto cheer = std::async(kPolicy, ClipSynth::Cheer);
    auto menuMusic = std::async(kPolicy, ClipSynth::MenuLoop);
    auto gameMusic = std::async(kPolicy, ClipSynth::GameplayLoop);
    auto panelMusic = std::async(kPolicy, ClipSynth::PanelLoop);
    SoundBank bank;
    bank.click = ClipSynth::Click();
    bank.ballThrow = ClipSynth::BallThrow();
    bank.win = ClipSynth::WinStinger();
    bank.loss = ClipSynth::LossStinger();
    bank.zip = ClipSynth::Zip();
    bank.cheer = cheer.get();
    bank.menuMusic = menuMusic.get();
    bank.gameMusic = gameMusic.get();
    bank.panelMusic = panelMusic.get();
    return bank;
}

const SoundBank& SoundBank::Shared() {
    static const SoundBank bank = [] {
        SoundBank b;
        b.click = Later("click", ClipSynth::kClickSeconds, ClipSynth::Click);
        b.ballThrow = Later("throw", ClipSynth::kBallThrowSeconds, ClipSynth::BallThrow);
        b.cheer = Later("cheer", ClipSynth::kCheerSeconds, ClipSynth::Cheer);
        b.win = Later("win", ClipSynth::kWinSeconds, ClipSynth::WinStinger);
        b.loss = Later("loss", ClipSynth::kLossSeconds, ClipSynth::LossStinger);
        b.zip = Later("zip", ClipSynth::kZipSeconds, ClipSynth::Zip);
        b.menuMusic = Later("menu-music", ClipSynth::kMenuLoopSeconds, ClipSynth::MenuLoop);
        b.gameMusic = Later("gameplay-music", ClipSynth::kGameplayLoopSeconds, ClipSynth::GameplayLoop);
        b.panelMusic = Later("panel-music", ClipSynth::kPanelLoopSeconds, ClipSynth::PanelLoop);
        return b;
    }();
    return bank;
}

// Neither preparer makes the end panels' loop: 13 s of music (1.2 MB) that only a finished round
// plays, made in about 6 ms on the frame its panel first opens. A session that ends no round
// never holds it.
bool SoundBank::PrepareNext() {
    static size_t next = 0;
    const SoundBank& b = Shared();
    const std::shared_ptr<const AudioClip>* order[] = {&b.menuMusic, &b.click,     &b.win,   &b.loss,
                                                       &b.zip,       &b.gameMusic, &b.cheer, &b.ballThrow};
    if (next < std::size(order)) (void)(*order[next++])->Samples();
    return next < std::size(order);
}

void SoundBank::PrepareInBackground() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return;  // a page without threads: the runner calls PrepareNext
#endif
    std::call_once(gPreparer.started, [] {
        const SoundBank& bank = Shared();
        try {
            // The menu's music is heard first and each loop takes the longest, so the two loops
            // start the two halves; a clip asked for meanwhile is made by whoever asks, once.
            gPreparer.worker = std::thread([b = bank] {
                auto second = std::async(std::launch::async, [&b] {
                    for (const auto* clip : {&b.gameMusic, &b.cheer, &b.ballThrow}) (void)(*clip)->Samples();
                });
                for (const auto* clip : {&b.menuMusic, &b.click, &b.win, &b.loss, &b.zip})
                    (void)(*clip)->Samples();
                second.wait();
            });
        } catch (const std::system_error&) {
            // No thread: each clip is made when it is first played.
        }
    });
}
