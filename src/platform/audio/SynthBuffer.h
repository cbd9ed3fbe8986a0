#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// The float buffers the game's synthesizers (ClipSynth, ImpactSynth) draw their sounds into, at
// AudioClip::kSampleRate, and the one way a finished buffer becomes a 16-bit clip.
class SynthBuffer {
public:
    using Buffer = std::vector<float>;

    // Samples in `seconds` of sound, as every clip counts them (0 for a negative length).
    [[nodiscard]] static size_t Samples(double seconds);
    [[nodiscard]] static Buffer Silence(double seconds);
    // Scales the sound to `peak` of full scale and rounds it to 16 bits. The sounds already start
    // and end at silence; 2 ms fades only guard the first and last samples against a stray value.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Finish(std::string name, Buffer& b, float peak);
};
