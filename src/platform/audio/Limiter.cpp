#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

Limiter::Limiter(int sampleRate, float ceiling, double releaseSeconds)
    : _ceiling(ceiling),
      // Back within 1/e of unity gain after releaseSeconds.
      _recovery(static_cast<float>(1.0 - std::exp(-1.0 / (std::max(releaseSeconds, 1e-4) * sampleRate)))) {}

void Limiter::Process(float* samples, size_t frames, int channels) {
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<size_t>(channels);
        float peak = 0.f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c]));
        const float allowed = peak > _ceiling ? _ceiling / peak : 1.f;
        // The cut shrinks by a share each frame (kept as the cut, 1 - gain, which float holds
        // finely near unity); within a hair of none it is none, so a quiet mix passes untouched.
        _cut *= 1.f - _recovery;
        if (_cut < 1e-5f) _cut = 0.f;
        _cut = std::max(_cut, 1.f - allowed);
        _gain = std::min(allowed, 1.f - _cut);
        if (_gain == 1.f) continue;
        for (int c = 0; c < channels; ++c) frame[c] *= _gain;
    }
}
