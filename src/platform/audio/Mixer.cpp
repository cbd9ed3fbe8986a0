/*
 * Adds the voices' 16-bit samples into one mono float buffer and passes the sum through the
 * limiter. Start prepares a voice outside the list, Add and Remove recycle slots, and Mix carries
 * each voice's position from one call to the next.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <utility>

namespace {
constexpr size_t kInitialVoices = 32;
}

Mixer::Mixer(int sampleRate) : _limiter(sampleRate) {
    _voices.reserve(kInitialVoices);
    _free.reserve(kInitialVoices);
}

Mixer::Voice Mixer::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    Voice v;
    if (clip) {
        const std::vector<int16_t>& samples = clip->Samples();
        v.samples = samples.data();
        v.frames = samples.size();
    }
    v.clip = std::move(clip);
    v.volume = std::clamp(volume, 0.f, 1.f);
    v.loop = loop;
    // A null or empty clip gives a voice that takes a slot but never plays.
    v.playing = v.frames > 0;
    return v;
}

size_t Mixer::Add(Voice voice) {
    if (!_free.empty()) {
        const size_t slot = _free.back();
        _free.pop_back();
        _voices[slot] = std::move(voice);
        return slot;
    }
    _voices.push_back(std::move(voice));
    return _voices.size() - 1;
}

std::shared_ptr<const AudioClip> Mixer::Remove(size_t slot) {
    std::shared_ptr<const AudioClip> clip = std::move(_voices[slot].clip);
    // Blanked rather than erased, so the other voices keep their slot numbers; Mix skips it until
    // Add reuses it.
    _voices[slot] = Voice{};
    _free.push_back(slot);
    return clip;
}

size_t Mixer::playingCount() const {
    return static_cast<size_t>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.playing; }));
}

void Mixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames, 0.f);
    if (!_held) {
        for (Voice& v : _voices) {
            if (!v.playing || v.paused || v.frames == 0) continue;
            const float gain = v.volume / 32768.f;
            for (size_t done = 0; done < frames && v.playing;) {
                // Stops at the buffer's end or the clip's, whichever comes first. With 1024 frames
                // wanted and 100 left of a 1000-frame loop, it adds 100, wraps, then adds 924.
                const size_t n = std::min(frames - done, v.frames - v.position);
                const int16_t* in = v.samples + v.position;
                for (size_t i = 0; i < n; ++i) out[done + i] += static_cast<float>(in[i]) * gain;
                done += n;
                v.position += n;
                if (v.position < v.frames) continue;
                v.position = 0;
                v.playing = v.loop;
            }
        }
    }
    // Runs on held silence too, so the gain goes on recovering.
    _limiter.Process(out, frames, 1);
}
