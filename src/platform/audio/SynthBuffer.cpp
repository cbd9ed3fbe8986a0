/*
 * Turns lengths in seconds into sample counts and float buffers, then fades, scales and rounds a
 * finished buffer into a clip.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

size_t SynthBuffer::Samples(double seconds) {
    return static_cast<size_t>(std::max(0L, std::lround(seconds * AudioClip::kSampleRate)));
}

SynthBuffer::Buffer SynthBuffer::Silence(double seconds) {
    return Buffer(Samples(seconds), 0.f);
}

std::shared_ptr<const AudioClip> SynthBuffer::Finish(std::string name, Buffer& b, float peak) {
    // At 44.1 kHz this is 88 samples; the cap at half the buffer keeps the two ramps from
    // overlapping in very short sounds.
    const size_t fade = std::min(b.size() / 2, Samples(0.002));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
    float maxAbs = 0.f;
    for (float v : b) maxAbs = std::max(maxAbs, std::abs(v));
    // An all-zero buffer gets scale 0 instead of a division by zero.
    const float scale = maxAbs > 0.f ? peak / maxAbs : 0.f;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples.resize(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        clip->samples[i] = static_cast<int16_t>(std::lrint(std::clamp(b[i] * scale, -1.f, 1.f) * 32767.f));
    return clip;
}
