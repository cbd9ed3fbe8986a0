#pragma once

#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"

// The game's set of synthesized clips. Shared() makes it once per process, on first use, and every
// engine and scene load after that reuses the same clips (sources hold them by shared pointer).
// Its clips know their lengths at once and make their samples when first played, or ahead of that
// on a worker once PrepareInBackground is called (a runner that will be heard calls it), so
// synthesis never stands between launch and the first frame. The end panels' loop is the one
// clip made only when first played.
struct SoundBank {
    std::shared_ptr<const AudioClip> click;
    std::shared_ptr<const AudioClip> ballThrow;
    std::shared_ptr<const AudioClip> cheer;
    std::shared_ptr<const AudioClip> win;
    std::shared_ptr<const AudioClip> loss;
    std::shared_ptr<const AudioClip> zip;
    std::shared_ptr<const AudioClip> menuMusic;   // loops
    std::shared_ptr<const AudioClip> gameMusic;   // loops
    std::shared_ptr<const AudioClip> panelMusic;  // loops, quietly, under the round's end panels

    // Synthesizes a fresh bank (the benchmark and the determinism test use this).
    [[nodiscard]] static SoundBank Synthesize();
    // The process-wide bank. Thread-safe.
    [[nodiscard]] static const SoundBank& Shared();
    // Starts making the shared bank's samples on a worker thread; later calls do nothing.
    static void PrepareInBackground();
    // Where no thread can be started (the browser page) the runner calls this once a frame instead:
    // it makes the next of the shared bank's clips, in the order the worker would, and returns false
    // once every clip made ahead is made. Main thread only.
    static bool PrepareNext();

    [[nodiscard]] std::array<std::shared_ptr<const AudioClip>, 9> all() const {
        return {click, ballThrow, cheer, win, loss, zip, menuMusic, gameMusic, panelMusic};
    }
};
