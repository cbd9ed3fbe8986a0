#pragma once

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
    [[nodiscard]] static std::shared_ptr<const AudioClip> Click();         // a short tick
    [[nodiscard]] static std::shared_ptr<const AudioClip> BallThrow();     // a whoosh
    [[nodiscard]] static std::shared_ptr<const AudioClip> Cheer();         // the crowd, with a rising whistle
    [[nodiscard]] static std::shared_ptr<const AudioClip> WinStinger();    // a major arpeggio and chord
    [[nodiscard]] static std::shared_ptr<const AudioClip> LossStinger();   // a descending minor figure
    [[nodiscard]] static std::shared_ptr<const AudioClip> Zip();           // a bag's zipper
    [[nodiscard]] static std::shared_ptr<const AudioClip> MenuLoop();      // calm music, loops
    [[nodiscard]] static std::shared_ptr<const AudioClip> GameplayLoop();  // driving music, loops
};
