#pragma once

#include <cstddef>
#include <memory>

#include "platform/audio/AudioClip.h"

// Makes the game's sounds from code: no audio files ship with the game. Every clip is mono 16-bit at
// AudioClip::kSampleRate, deterministic (fixed noise seeds), starts and ends at silence, and is
// normalized to its own peak level below full scale. The mix balance between clips lives in those peak
// levels, because the sound settings write absolute source volumes. The two music loops are a whole
// number of bars long and every note in them has died away before the loop point, so they repeat
// without a click.
class ClipSynth {
public:
    // The clips' lengths, known before any sample is made.
    static constexpr double kClickSeconds = 0.035;
    static constexpr double kBallThrowSeconds = 0.5;
    static constexpr double kCheerSeconds = 2.4;
    static constexpr double kWinSeconds = 1.8;
    static constexpr double kLossSeconds = 2.0;
    static constexpr double kZipSeconds = 0.6;
    static constexpr double kMenuBeat = 60.0 / 96.0;
    static constexpr double kMenuLoopSeconds = 4 * 4 * kMenuBeat;  // four bars
    static constexpr double kGameplayBeat = 60.0 / 120.0;
    static constexpr double kGameplayLoopSeconds = 4 * 4 * kGameplayBeat;
    static constexpr double kPanelBeat = 60.0 / 72.0;
    static constexpr double kPanelLoopSeconds = 4 * 4 * kPanelBeat;
    // Samples in `seconds` of sound, as every clip counts them.
    [[nodiscard]] static size_t Frames(double seconds);

    [[nodiscard]] static std::shared_ptr<const AudioClip> Click();         // a short tick
    [[nodiscard]] static std::shared_ptr<const AudioClip> BallThrow();     // a whoosh
    [[nodiscard]] static std::shared_ptr<const AudioClip> Cheer();         // the crowd, with a rising whistle
    [[nodiscard]] static std::shared_ptr<const AudioClip> WinStinger();    // a major arpeggio and chord
    [[nodiscard]] static std::shared_ptr<const AudioClip> LossStinger();   // a descending minor figure
    [[nodiscard]] static std::shared_ptr<const AudioClip> Zip();           // a bag's zipper
    [[nodiscard]] static std::shared_ptr<const AudioClip> MenuLoop();      // calm music, loops
    [[nodiscard]] static std::shared_ptr<const AudioClip> GameplayLoop();  // driving music, loops
    // Soft chords that swell and fade, with a few bell notes: the quiet loop under the end panels.
    [[nodiscard]] static std::shared_ptr<const AudioClip> PanelLoop();
};
