/*
 * Builds the game's effects and music as sample buffers computed in memory. Each clip method
 * starts from a silent buffer of the length its header constant gives, layers tones and filtered
 * noise into it, and hands it to SynthBuffer::Finish with a name and a peak level. BallThrow fills
 * its buffer in its own loop; the others go through the Play wrappers. Clips that use noise own a
 * generator with a fixed seed, and each draw moves it on, so adding, dropping or reordering noisy
 * layers changes the noise of those that follow.
 */
#include "scenes/sound/ClipSynth.h"

#include "platform/audio/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

using Buffer = SynthBuffer::Buffer;
using Noise = SynthNoise;
using Envelope = SynthEnvelope;
using Filter = SynthFilter;
using Note = SynthVoice::Note;
using Burst = SynthVoice::Burst;

// Takes fractions of a semitone too: LossStinger glides to 59.4, which is 0.6 of a semitone under
// middle C, about 253 Hz instead of 262.
double Midi(double note) {
    return SynthVoice::Midi(note);
}
void Play(Buffer& b, const SynthWave& wave, const Note& n) {
    SynthVoice::Play(b, wave, n);
}
void Play(Buffer& b, Noise& noise, const Burst& burst) {
    SynthVoice::Play(b, noise, burst);
}

// The game's timbres.
const SynthWave& Sine() {
    return SynthWave::Sine();
}
// The list gives the level of each harmonic, fundamental first. The table is built on first use,
// and C++ guards the initialization of local statics, so clips made on several threads at once can
// share it.
const SynthWave& Soft() {  // pads and the whistle
    static const SynthWave w{1.f, 0.35f, 0.15f, 0.06f};
    return w;
}
const SynthWave& Bright() {  // plucks and chord stabs
    static const SynthWave w{1.f, 0.5f, 0.33f, 0.25f, 0.18f, 0.12f, 0.08f};
    return w;
}
const SynthWave& Bell() {  // odd harmonics only: hollow, bell-like
    static const SynthWave w{1.f, 0.f, 0.25f, 0.f, 0.08f};
    return w;
}
// A triangle has odd harmonics at 1/n²: 1/9 is 0.11 and 1/25 is 0.04.
const SynthWave& Mellow() {  // close to a triangle
    static const SynthWave w{1.f, 0.f, 0.11f, 0.f, 0.04f};
    return w;
}
const SynthWave& Bass() {
    static const SynthWave w{1.f, 0.45f, 0.2f, 0.08f};
    return w;
}

// Drums shared by both loops.
void Kick(Buffer& b, double t, float amp) {
    // The fast drop from 150 Hz towards 46 Hz is what makes a plain sine sound like a struck drum.
    Play(b, Sine(),
         Note{.start = t,
              .length = 0.3,
              .freq = 150.0,
              .amp = amp,
              .env = {0.001, 0.11, 0.0, 0.05},
              .glideTo = 46.0,
              .glideTime = 0.035});
}
void Snare(Buffer& b, Noise& n, double t, float amp) {
    Play(b, n,
         Burst{.start = t,
               .length = 0.2,
               .amp = amp,
               .env = {0.001, 0.055, 0.0, 0.05},
               .freq = 1800.0,
               .q = 0.8});
    // A short tone at half the noise's level gives the drum a body under the rattle.
    Play(b, Sine(),
         Note{.start = t,
              .length = 0.12,
              .freq = 200.0,
              .amp = amp * 0.5f,
              .env = {0.001, 0.03, 0.0, 0.03},
              .glideTo = 160.0,
              .glideTime = 0.05});
}
void Hat(Buffer& b, Noise& n, double t, float amp, double length = 0.05) {
    Play(b, n,
         Burst{.start = t,
               .length = length,
               .amp = amp,
               .env = {0.0005, length * 0.25, 0.0, 0.01},
               .kind = Filter::Kind::High,
               .freq = 7500.0,
               .q = 0.7});
}

// Two slightly detuned voices per chord tone, for a soft chorus.
void Pad(Buffer& b, double t, double length, std::span<const int> chord, float amp, const Envelope& env) {
    // The two factors lie about 4 cents below and above the note, so a 440 Hz tone becomes 439 and
    // 441 Hz and beats about twice a second. Each voice gets the full `amp`, so a three-note chord
    // sums six of them.
    for (int note : chord)
        for (double detune : {0.9977, 1.0023})
            Play(b, Soft(),
                 Note{.start = t, .length = length, .freq = Midi(note) * detune, .amp = amp, .env = env});
}

// A bar of a music loop: its chord and the bass's root. Both loops are four bars long.
struct Bar {
    // MIDI notes, lowest first; MenuLoop relies on that order when it doubles chord[0] as the top
    // of its arpeggio.
    std::array<int, 3> chord;
    // Stored apart from the chord because the chords are often inverted: {60, 64, 69} has C at the
    // bottom, but its root is the A at 45.
    int root;
};
// The loop lengths in the header spell out the same four bars as a literal 4, so the two must
// change together. The chord tables are sized by this as well, and a larger value would leave
// their extra entries zero.
constexpr int kBars = 4;

}  // namespace

// SoundBank announces a clip's length from this before the samples exist, so it must count exactly
// as the buffers do.
size_t ClipSynth::Frames(double seconds) {
    return SynthBuffer::Samples(seconds);
}

std::shared_ptr<const AudioClip> ClipSynth::Click() {
    Buffer b = SynthBuffer::Silence(kClickSeconds);
    Noise noise(0xC11Cu);
    Play(b, Sine(), Note{.length = 0.035, .freq = 1900.0, .amp = 1.f, .env = {0.0004, 0.005, 0.0, 0.004}});
    // An octave above the first ping and with half its decay, so the brightness goes first.
    Play(b, Sine(), Note{.length = 0.02, .freq = 3800.0, .amp = 0.35f, .env = {0.0003, 0.0025, 0.0, 0.003}});
    Play(b, noise,
         Burst{.length = 0.006,
               .amp = 0.5f,
               .env = {0.0002, 0.0012, 0.0, 0.001},
               .kind = Filter::Kind::High,
               .freq = 5000.0});
    // Finish scales the whole clip to this peak, so the amp values above set just the balance
    // between the layers. To make a clip louder in the game, change the peak here.
    return SynthBuffer::Finish("click", b, 0.5f);
}

std::shared_ptr<const AudioClip> ClipSynth::BallThrow() {
    constexpr double kLength = kBallThrowSeconds;
    Buffer b = SynthBuffer::Silence(kLength);
    Noise noise(0x7A80u);
    Filter air(Filter::Kind::Band, 400.0, 1.4);
    Filter body(Filter::Kind::Low, 450.0, 0.7);
    for (size_t i = 0; i < b.size(); ++i) {
        // The ball passes the ear early in the clip: the sweep peaks at about 40 %.
        const double u = std::pow(static_cast<double>(i) / static_cast<double>(b.size() - 1), 0.75);
        // Zero at both ends, so the clip starts and stops in silence; dividing by size - 1 is what
        // brings the last sample to u = 1. The top, u = 0.5, falls at 0.5^(1/0.75) = 0.397 of the
        // clip, about 0.2 s in.
        const double swell = std::sin(kPi * u);
        // The band's centre climbs from 350 Hz to 2650 Hz at the peak and falls back. Retuning
        // every 32 samples spares the work of doing it for each one, and i = 0 is included, so the
        // 400 Hz given at construction is replaced before any sound passes.
        if (i % 32 == 0) air.Tune(350.0 + 2300.0 * std::pow(swell, 1.5), 1.4);
        const float env = static_cast<float>(swell * swell);
        // One draw feeds both filters, so the band and the low body are two colours of the same
        // gust. Drawing twice would give two unrelated noises.
        const float n = noise.Next();
        b[i] = env * (air.Process(n) + 0.5f * body.Process(n));
    }
    return SynthBuffer::Finish("throw", b, 0.6f);
}

std::shared_ptr<const AudioClip> ClipSynth::Cheer() {
    constexpr double kLength = kCheerSeconds;
    Buffer b = SynthBuffer::Silence(kLength);
    Noise noise(0xC4EEu);
    // The crowd's roar.
    Play(b, noise,
         Burst{.length = kLength, .amp = 0.35f, .env = {0.25, 0.0, 1.0, 1.0}, .freq = 1000.0, .q = 0.6});
    // Single voices: narrow bands of noise that rise a little, like a shouted "hey".
    for (int i = 0; i < 70; ++i) {
        // The latest start plus the longest voice is 1.7 + 0.6 = 2.3 s, inside the 2.4 s clip.
        // Drawing into named values lets the envelope scale with the length and the end pitch with
        // the start pitch.
        const double start = noise.Range(0.0f, 1.7f);
        const double length = noise.Range(0.2f, 0.6f);
        const double freq = noise.Range(350.f, 1600.f);
        Play(b, noise,
             Burst{.start = start,
                   .length = length,
                   .amp = noise.Range(0.25f, 0.5f),
                   .env = {length * 0.3, 0.0, 1.0, length * 0.5},
                   .freq = freq,
                   .freqEnd = freq * noise.Range(1.0f, 1.3f),
                   .q = 5.0});
    }
    // Hand claps.
    for (int i = 0; i < 140; ++i)
        Play(b, noise,
             Burst{.start = noise.Range(0.05f, 2.0f),
                   .length = 0.03,
                   .amp = noise.Range(0.3f, 0.6f),
                   .env = {0.0005, 0.006, 0.0, 0.01},
                   .freq = noise.Range(1500.f, 2500.f),
                   .q = 1.2});
    // Someone whistles, rising.
    Play(b, Soft(),
         Note{.start = 0.3,
              .length = 1.1,
              .freq = 1500.0,
              .amp = 0.12f,
              .env = {0.08, 0.0, 1.0, 0.3},
              .glideTo = 2300.0,
              .glideTime = 0.35,
              .vibratoRate = 7.0,
              .vibratoDepth = 0.015});
    return SynthBuffer::Finish("cheer", b, 0.7f);
}

std::shared_ptr<const AudioClip> ClipSynth::WinStinger() {
    Buffer b = SynthBuffer::Silence(kWinSeconds);
    const Envelope pluck{0.003, 0.18, 0.25, 0.12};
    const int arpeggio[] = {72, 76, 79, 84};  // C major, up to the octave
    for (int i = 0; i < 4; ++i)
        Play(b, Bright(),
             Note{.start = 0.11 * i, .length = 0.5, .freq = Midi(arpeggio[i]), .amp = 0.35f, .env = pluck});
    const Envelope ring{0.01, 0.6, 0.45, 0.5};
    // One beat after the last arpeggio note at 0.33 s, which still rings underneath. The chord
    // ends at 0.46 + 1.3 = 1.76 s, just within the 1.8 s clip.
    constexpr double kChord = 0.46;
    for (int note : {60, 72, 76, 79})
        Play(b, Bright(),
             Note{.start = kChord, .length = 1.3, .freq = Midi(note), .amp = 0.22f, .env = ring});
    // The chord's top note is played apart from the loop above so that it alone gets vibrato.
    Play(b, Bright(),
         Note{.start = kChord,
              .length = 1.3,
              .freq = Midi(84),
              .amp = 0.22f,
              .env = ring,
              .vibratoRate = 5.5,
              .vibratoDepth = 0.004});
    Play(b, Bass(), Note{.start = kChord, .length = 1.3, .freq = Midi(48), .amp = 0.3f, .env = ring});
    Play(b, Bell(),
         Note{.start = 0.5, .length = 0.4, .freq = Midi(88), .amp = 0.12f, .env = {0.002, 0.12, 0.0, 0.1}});
    Play(b, Bell(),
         Note{.start = 0.58, .length = 0.4, .freq = Midi(91), .amp = 0.12f, .env = {0.002, 0.12, 0.0, 0.1}});
    return SynthBuffer::Finish("win", b, 0.85f);
}

std::shared_ptr<const AudioClip> ClipSynth::LossStinger() {
    Buffer b = SynthBuffer::Silence(kLossSeconds);
    const Envelope step{0.02, 0.3, 0.6, 0.1};
    const int falling[] = {67, 63, 60};  // C minor, down from the fifth
    // Notes start every 0.3 s but last 0.34 s, so each overlaps the next slightly and the line
    // sounds joined.
    for (int i = 0; i < 3; ++i)
        Play(b, Mellow(),
             Note{.start = 0.3 * i, .length = 0.34, .freq = Midi(falling[i]), .amp = 0.4f, .env = step});
    const Envelope hold{0.03, 0.8, 0.5, 0.45};
    // The final chord fills the clip exactly: 0.9 + 1.1 = 2.0 s. Moving or lengthening it means
    // raising kLossSeconds too.
    constexpr double kLast = 0.9;
    for (int note : {48, 51, 55})
        Play(b, Soft(), Note{.start = kLast, .length = 1.1, .freq = Midi(note), .amp = 0.18f, .env = hold});
    // The last note sags a little, like a sigh.
    Play(b, Mellow(),
         Note{.start = kLast,
              .length = 1.1,
              .freq = Midi(60),
              .amp = 0.4f,
              .env = hold,
              .glideTo = Midi(59.4),
              .glideTime = 0.6,
              .vibratoRate = 5.0,
              .vibratoDepth = 0.01});
    return SynthBuffer::Finish("loss", b, 0.8f);
}

std::shared_ptr<const AudioClip> ClipSynth::Zip() {
    constexpr double kLength = kZipSeconds;
    // The pull ends 0.05 s before the clip does, which leaves room for the last 4 ms tick.
    constexpr double kPull = 0.55;
    Buffer b = SynthBuffer::Silence(kLength);
    Noise noise(0x21Bu);
    // The fabric's rasp under the teeth.
    Play(b, noise,
         Burst{.length = kPull, .amp = 0.1f, .env = {0.02, 0.0, 1.0, 0.06}, .freq = 1200.0, .q = 3.0});
    // One tick per tooth; the pull is fastest in the middle.
    for (double t = 0.02; t < kPull;) {
        // Between 0 and 1 because t stays inside the pull, so the square root below is valid.
        const double shape = std::sin(kPi * t / kPull);
        Play(b, noise,
             Burst{.start = t,
                   .length = 0.004,
                   .amp = static_cast<float>(noise.Range(0.6f, 1.f) * std::sqrt(shape)),
                   .env = {0.0002, 0.0008, 0.0, 0.001},
                   .freq = 3500.0 + noise.Range(-800.f, 800.f),
                   .q = 1.5});
        // From about 79 ticks a second at the first tooth (shape 0.11) to 150 in the middle, or
        // gaps of roughly 13 ms down to 7 ms.
        const double rate = 70.0 + 80.0 * shape;
        // The jitter factor stays near 0.85 to 1.15 and the rate is at least 70, so t moves
        // forward on each pass and the loop ends.
        t += (1.0 + noise.Range(-0.15f, 0.15f)) / rate;
    }
    return SynthBuffer::Finish("zip", b, 0.6f);
}

std::shared_ptr<const AudioClip> ClipSynth::MenuLoop() {
    constexpr double kBeat = kMenuBeat;
    Buffer b = SynthBuffer::Silence(kMenuLoopSeconds);
    Noise noise(0x3E2Au);
    // C, A minor, F and G, voiced so that each chord tone moves by a few semitones at most between
    // bars.
    const Bar bars[kBars] = {{{60, 64, 67}, 48}, {{60, 64, 69}, 45}, {{60, 65, 69}, 41}, {{59, 62, 67}, 43}};
    // Indices into `tones`, one per half beat: up to the fourth tone and back. The first bar plays
    // 72, 76, 79, 84, 79, 76, 72, 76.
    const int arpeggio[] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * 4 * kBeat;
        const Bar& c = bars[bar];
        Pad(b, t0, 4 * kBeat, c.chord, 0.09f, {0.35, 1.2, 0.75, 0.35});
        std::vector<int> tones;
        for (int note : c.chord) tones.push_back(note + 12);
        // The lowest tone again, two octaves up, is the fourth entry that index 3 of the arpeggio
        // needs.
        tones.push_back(c.chord[0] + 24);
        for (int i = 0; i < 8; ++i)
            Play(b, Bell(),
                 Note{.start = t0 + i * 0.5 * kBeat,
                      .length = 0.75 * kBeat,
                      .freq = Midi(tones[arpeggio[i]]),
                      .amp = 0.07f,
                      .env = {0.002, 0.16, 0.0, 0.05}});
        const Envelope bass{0.004, 0.3, 0.35, 0.05};
        Play(b, Bass(),
             Note{.start = t0, .length = 1.5 * kBeat, .freq = Midi(c.root), .amp = 0.32f, .env = bass});
        Play(b, Bass(),
             Note{.start = t0 + 2 * kBeat, .length = kBeat, .freq = Midi(c.root), .amp = 0.32f, .env = bass});
        // A pickup a fifth above the root, off the beat; it stops at 3.95 beats, just clear of the
        // next bar's root.
        Play(b, Bass(),
             Note{.start = t0 + 3.5 * kBeat,
                  .length = 0.45 * kBeat,
                  .freq = Midi(c.root + 7),
                  .amp = 0.28f,
                  .env = bass});
        for (int beat = 0; beat < 4; ++beat) {
            const double t = t0 + beat * kBeat;
            if (beat % 2 == 0)
                Kick(b, t, 0.55f);
            else
                Snare(b, noise, t, 0.16f);
            Hat(b, noise, t + 0.5 * kBeat, 0.05f);
        }
    }
    return SynthBuffer::Finish("menu-music", b, 0.55f);
}

std::shared_ptr<const AudioClip> ClipSynth::GameplayLoop() {
    constexpr double kBeat = kGameplayBeat;
    Buffer b = SynthBuffer::Silence(kGameplayLoopSeconds);
    Noise noise(0x6A3Eu);
    // A minor, F, C and G.
    const Bar bars[kBars] = {{{57, 60, 64}, 45}, {{57, 60, 65}, 41}, {{55, 60, 64}, 48}, {{55, 59, 62}, 43}};
    // A call on the first and third bars, an answer on the second and fourth: {beat, note, length}.
    struct Phrase {
        // Counted in beats from the start of the bar, like `length`; both are multiplied by kBeat
        // when played.
        double beat;
        int note;
        double length;
    };
    // Both phrases end at beat 3.5, leaving a half-beat breath before the next one.
    const Phrase call[] = {{0.0, 76, 0.7}, {0.75, 74, 0.7}, {1.5, 72, 0.5}, {2.0, 69, 1.5}};
    const Phrase answer[] = {{0.0, 72, 0.7}, {0.75, 74, 0.7}, {1.5, 76, 1.0}, {2.5, 79, 1.0}};
    // Semitones above the root for each half beat. The octave jumps, at indices 2 and 6, land on
    // beats 1 and 3 counted from zero, together with the snare.
    const int bassOctave[] = {0, 0, 12, 0, 0, 0, 12, 0};
    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * 4 * kBeat;
        const Bar& c = bars[bar];
        Pad(b, t0, 4 * kBeat, c.chord, 0.04f, {0.1, 1.5, 0.8, 0.2});
        for (int beat = 0; beat < 4; ++beat) {
            const double t = t0 + beat * kBeat;
            // The chord is struck an octave up and off the beat, between the kicks.
            for (int note : c.chord)
                Play(b, Bright(),
                     Note{.start = t + 0.5 * kBeat,
                          .length = 0.3 * kBeat,
                          .freq = Midi(note + 12),
                          .amp = 0.055f,
                          .env = {0.003, 0.06, 0.3, 0.03}});
            Kick(b, t, 0.6f);
            if (beat % 2 == 1) Snare(b, noise, t, 0.25f);
            Hat(b, noise, t, 0.04f);
            // True at the end of each answer. In the last bar the open hat starts at 1.75 s of the
            // 2 s bar and lasts 0.18 s, so it is over before the loop point.
            if (beat == 3 && bar % 2 == 1)
                Hat(b, noise, t + 0.5 * kBeat, 0.06f, 0.18);  // open hat into the next phrase
            else
                Hat(b, noise, t + 0.5 * kBeat, 0.07f);
        }
        for (int i = 0; i < 8; ++i)
            Play(b, Bass(),
                 Note{.start = t0 + i * 0.5 * kBeat,
                      .length = 0.45 * kBeat,
                      .freq = Midi(c.root + bassOctave[i]),
                      .amp = 0.28f,
                      .env = {0.003, 0.12, 0.4, 0.03}});
        // Wrapping both arrays in spans gives the two branches one type, so the phrases may have
        // different numbers of notes.
        for (const Phrase& p : bar % 2 == 0 ? std::span<const Phrase>(call) : std::span<const Phrase>(answer))
            Play(b, Soft(),
                 Note{.start = t0 + p.beat * kBeat,
                      .length = p.length * kBeat,
                      .freq = Midi(p.note),
                      .amp = 0.12f,
                      .env = {0.01, 0.3, 0.6, 0.06},
                      .vibratoRate = 5.0,
                      .vibratoDepth = 0.004});
    }
    return SynthBuffer::Finish("gameplay-music", b, 0.55f);
}

std::shared_ptr<const AudioClip> ClipSynth::PanelLoop() {
    constexpr double kBeat = kPanelBeat;
    constexpr double kBar = 4 * kBeat;
    Buffer b = SynthBuffer::Silence(kPanelLoopSeconds);
    // Fmaj7, Em7, Dm7, Cmaj9 in close voicing: no drums, no bass line, nothing that asks to be
    // listened to. Each chord has died away before the next bar, so the loop point is silent.
    const std::array<int, 4> chords[kBars] = {
        {53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 62}};
    const int bells[kBars] = {76, 74, 72, 79};
    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * kBar;
        Pad(b, t0, kBar - 0.9, chords[bar], 0.1f, {0.9, 1.0, 0.7, 0.85});
        // A plain sine an octave below the chord's lowest note, 41 under 53 in the first bar,
        // gives warmth without a bass line.
        Play(b, Sine(),
             Note{.start = t0,
                  .length = kBar - 0.5,
                  .freq = Midi(chords[bar][0] - 12),
                  .amp = 0.12f,
                  .env = {0.6, 1.5, 0.5, 0.9}});
        // Two bells, at beats 1 and 2.5, the second five semitones lower. It ends at 2.08 + 1.2 =
        // 3.28 s, inside the 3.33 s bar.
        for (int i = 0; i < 2; ++i)
            Play(b, Bell(),
                 Note{.start = t0 + (1.0 + 1.5 * i) * kBeat,
                      .length = 1.2,
                      .freq = Midi(bells[bar] - 5 * i),
                      .amp = 0.05f,
                      .env = {0.004, 0.4, 0.0, 0.3}});
    }
    // The lowest peak of the clips made here, which keeps this loop in the background.
    return SynthBuffer::Finish("panel-music", b, 0.32f);
}
