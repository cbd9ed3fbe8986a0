#include "platform/audio/SoundBank.h"

#include <future>

#include "platform/audio/ClipSynth.h"

SoundBank SoundBank::Synthesize() {
    // The crowd and the two loops take most of the time; each clip has its own noise seed, so
    // making them side by side gives the same samples as making them one after another. Where no
    // thread can be started they are made here, when their results are asked for.
    constexpr auto kPolicy = std::launch::async | std::launch::deferred;
    auto cheer = std::async(kPolicy, ClipSynth::Cheer);
    auto menuMusic = std::async(kPolicy, ClipSynth::MenuLoop);
    auto gameMusic = std::async(kPolicy, ClipSynth::GameplayLoop);
    SoundBank bank;
    bank.click = ClipSynth::Click();
    bank.ballThrow = ClipSynth::BallThrow();
    bank.win = ClipSynth::WinStinger();
    bank.loss = ClipSynth::LossStinger();
    bank.zip = ClipSynth::Zip();
    bank.cheer = cheer.get();
    bank.menuMusic = menuMusic.get();
    bank.gameMusic = gameMusic.get();
    return bank;
}

const SoundBank& SoundBank::Shared() {
    static const SoundBank bank = Synthesize();
    return bank;
}
