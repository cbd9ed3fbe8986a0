/*
 * Mixes notes, noise bursts and decaying partials into a caller's buffer by adding to what it
 * holds, so sounds can overlap. Span turns seconds into a sample range cut to the buffer, and both
 * Play overloads size their envelope to that range. Partial uses neither and runs to the buffer's
 * end.
 */
#include "platform/audio/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRate = AudioClip::kSampleRate;

// The samples [begin, begin + length) of `out` that a sound starting at `start` may use.
bool Span(const SynthBuffer::Buffer& out, double start, double length, size_t& begin, size_t& count) {
    begin = SynthBuffer::Samples(start);
    if (begin >= out.size()) return false;
    count = std::min(SynthBuffer::Samples(length), out.size() - begin);
    // A single sample would be silent anyway, since the release is zero on the last one.
    return count > 1;
}

}  // namespace

double SynthVoice::Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void SynthVoice::Play(Buffer& out, const SynthWave& wave, const Note& n) {
    size_t begin = 0, count = 0;
    if (!Span(out, n.start, n.length, begin, count)) return;
    SynthEnvelope::Run env(n.env, count);
    const bool glides = n.glideTime > 0.0;
    const bool wobbles = n.vibratoDepth > 0.0;
    const double glideFall = glides ? std::exp(-1.0 / (n.glideTime * kRate)) : 1.0;
    double glideOffset = n.freq - n.glideTo;
    uint32_t phase = 0, vibratoPhase = 0;
    uint32_t inc = SynthWave::Increment(n.freq);
    const uint32_t vibratoInc = SynthWave::Increment(n.vibratoRate);
    float* dst = out.data() + begin;
    if (!glides && !wobbles) {
        // Unsigned overflow of the phase is the step into the next cycle, so no explicit wrap is
        // needed.
        for (size_t i = 0; i < count; ++i, phase += inc) dst[i] += n.amp * env.Next() * wave.At(phase);
        return;
    }
    const SynthWave& sine = SynthWave::Sine();
    for (size_t i = 0; i < count; ++i) {
        dst[i] += n.amp * env.Next() * wave.At(phase);
        // The phase is carried on and only its step changes, so a pitch change bends the wave
        // without a jump.
        phase += inc;
        double f = glides ? n.glideTo + glideOffset : n.freq;
        glideOffset *= glideFall;
        if (wobbles) {
            f *= 1.0 + n.vibratoDepth * sine.At(vibratoPhase);
            vibratoPhase += vibratoInc;
        }
        inc = SynthWave::Increment(f);
    }
}

void SynthVoice::Play(Buffer& out, SynthNoise& noise, const Burst& b) {
    size_t begin = 0, count = 0;
    if (!Span(out, b.start, b.length, begin, count)) return;
    SynthEnvelope::Run env(b.env, count);
    SynthFilter filter(b.kind, b.freq, b.q);
    const double ratio = b.freqEnd > 0.0 ? b.freqEnd / b.freq : 1.0;
    for (size_t i = 0; i < count; ++i) {
        // Retuning costs a pow and a tan, hence once per 32 samples. From 1000 to 2000 Hz the
        // cutoff halfway is about 1414 Hz.
        if (ratio != 1.0 && i % 32 == 0)
            filter.Tune(b.freq * std::pow(ratio, static_cast<double>(i) / static_cast<double>(count)), b.q);
        out[begin + i] += b.amp * env.Next() * filter.Process(noise.Next());
    }
}

void SynthVoice::Partial(Buffer& b, double start, double freq, double amp, double decay, double drop) {
    double phase = 0.0;
    for (size_t i = static_cast<size_t>(start * kRate); i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate - start;
        // With freq 100 and drop 0.2 the pitch is about 81 Hz after 0.1 s.
        const double f = freq * (1.0 - drop * (1.0 - std::exp(-t * 30.0)));
        phase += 2.0 * std::numbers::pi * f / kRate;
        b[i] += static_cast<float>(amp * std::exp(-t / decay) * std::sin(phase));
    }
}
