#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

// Synthesizes the short sounds of a ball in play, from code like the rest of the game's sounds:
// the net's swish of a goal, the ring's clang, the backboard's thud, a bounce on the floor and
// the tick of a coin counted in. Each clip is mono 16-bit at AudioClip::kSampleRate,
// deterministic (fixed noise seeds), starts and ends at silence, and is normalized to its own
// peak below full scale (the mix balance lives in those peaks, as with ClipSynth's clips).
// Shared() makes the set once per process, on first use.
class ImpactSynth {
public:
    struct Set {
        std::shared_ptr<const AudioClip> swish, rim, board, floor, coin;
    };

    [[nodiscard]] static std::shared_ptr<const AudioClip> Swish();        // noise through the net
    [[nodiscard]] static std::shared_ptr<const AudioClip> RimClang();     // a ringing steel hoop
    [[nodiscard]] static std::shared_ptr<const AudioClip> BoardThud();    // a hollow knock
    [[nodiscard]] static std::shared_ptr<const AudioClip> FloorBounce();  // a ball's bounce
    [[nodiscard]] static std::shared_ptr<const AudioClip> CoinTick();     // a bright little ding

    // The process-wide set. Thread-safe.
    [[nodiscard]] static const Set& Shared();
};
