#pragma once

#include <cstdint>

#include "platform/audio/SynthBuffer.h"
#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthWave.h"

// The sounds a recipe adds into a SynthBuffer: a note of a waveform, a burst of filtered noise,
// a decaying sine partial. A sound running past the end of the buffer is shortened, and its
// release still ends at zero.
class SynthVoice {
public:
    using Buffer = SynthBuffer::Buffer;

    struct Note {
        double start = 0.0;  // seconds
        double length = 0.1;
        double freq = 440.0;
        float amp = 0.5f;
        SynthEnvelope env;
        double glideTo = 0.0;  // with glideTime > 0 the pitch moves exponentially toward glideTo
        double glideTime = 0.0;
        double vibratoRate = 0.0;
        double vibratoDepth = 0.0;  // a fraction of the pitch
    };

    // Filtered noise whose centre moves geometrically from freq to freqEnd over the burst.
    struct Burst {
        double start = 0.0;
        double length = 0.05;
        float amp = 0.5f;
        SynthEnvelope env;
        SynthFilter::Kind kind = SynthFilter::Kind::Band;
        double freq = 1000.0;
        double freqEnd = 0.0;  // 0: stays at freq
        double q = 0.7;
    };

    // The pitch of a MIDI note number (69 is A at 440 Hz; fractions bend it).
    [[nodiscard]] static double Midi(double note);
    static void Play(Buffer& out, const SynthWave& wave, const Note& n);
    static void Play(Buffer& out, SynthNoise& noise, const Burst& b);
    // A sine of `amp` from `start` seconds to the buffer's end, dying with time constant `decay`;
    // `drop` bends its pitch down by that fraction within the first tenth of a second or so.
    static void Partial(Buffer& b, double start, double freq, double amp, double decay, double drop = 0.0);
};
