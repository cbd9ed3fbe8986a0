#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Limiter.h"

// Sums the playing voices into a float stream and holds the sum under the limiter's ceiling.
// A voice reads its clip's 16-bit samples where they are (no copy of any clip) and keeps the clip
// alive while it holds it; the float sum has room for loud sounds over each other, and the limiter
// brings every frame over its ceiling down to it, so the stream never reaches full scale.
// Voices are slots: Add takes a free one (or grows the list), Remove frees it; a voice whose clip
// ends stops playing and keeps its slot until it is removed or played again.
// Threads: none of its own. The sound device's callback calls Mix; whoever changes the voices
// meanwhile holds the device's lock (SdlAudioBackend does).
class Mixer {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // keeps `samples` alive
        const int16_t* samples = nullptr;       // the clip's own, made before the voice is added
        size_t frames = 0;
        size_t position = 0;
        float volume = 1.f;
        bool loop = false;
        bool playing = false;
        bool paused = false;  // by the game; the listener pause is `held`
    };

    explicit Mixer(int sampleRate);

    // A voice playing `clip` from its start (its samples are made here when they are not yet).
    [[nodiscard]] static Voice Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume);

    // Takes a free slot for `voice`, or a new one; returns the slot.
    size_t Add(Voice voice);
    // Frees a slot; its clip is handed back so the caller can let it go outside any lock.
    std::shared_ptr<const AudioClip> Remove(size_t slot);
    [[nodiscard]] Voice& voice(size_t slot) { return _voices[slot]; }
    [[nodiscard]] const Voice& voice(size_t slot) const { return _voices[slot]; }

    // The listener pause: while held, the stream is silence and no voice advances.
    void SetHeld(bool held) { _held = held; }
    [[nodiscard]] bool held() const { return _held; }

    // Writes `frames` mono float frames of the summed, limited voices to `out`.
    void Mix(float* out, size_t frames);

    // Voices that are playing (paused ones count: they are waiting to go on).
    [[nodiscard]] size_t playingCount() const;
    // Slots taken by voices so far.
    [[nodiscard]] size_t slotCount() const { return _voices.size() - _free.size(); }
    [[nodiscard]] const Limiter& limiter() const { return _limiter; }

private:
    Limiter _limiter;
    bool _held = false;
    std::vector<Voice> _voices;
    std::vector<size_t> _free;
};
