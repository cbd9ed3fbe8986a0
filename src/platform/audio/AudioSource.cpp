/*
 * Keeps each source's play state and clock, and passes changes on to the current engine's audio
 * backend when there is one. The source updates itself before calling the backend, so without one
 * it still advances and ends on time, unheard.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Engine.h"

namespace {
AudioBackend* backend() {
    return Engine::HasCurrent() ? Engine::Current().Service<AudioBackend>() : nullptr;
}
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    _state = State::Playing;
    _position = 0.0;
    ++_playCount;
    if (auto* b = backend()) b->Play(*this);
}

void AudioSource::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    if (auto* b = backend()) b->Pause(*this);
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    if (auto* b = backend()) b->Resume(*this);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _position = 0.0;
    if (auto* b = backend()) b->Stop(*this);
}

void AudioSource::SetVolume(float v) {
    _volume = std::clamp(v, 0.f, 1.f);
    if (auto* b = backend()) b->SetVolume(*this);
}

void AudioSource::Update() {
    if (_state != State::Playing || AudioListener::pause()) return;
    _position += Time::unscaledDeltaTime();
    const double len = clip ? clip->length() : 0.0;
    // A missing or empty clip has no end to reach, so the source stays playing until stopped; this
    // also keeps zero out of fmod.
    if (len <= 0.0) return;
    // A loop keeps the overshoot: 2.5 s into a 2 s clip becomes 0.5 s.
    if (_position >= len) {
        if (loop)
            _position = std::fmod(_position, len);
        else
            Stop();
    }
}

void AudioSource::OnDestroy() {
    if (auto* b = backend()) b->Release(*this);
}

void AudioListener::SetPause(bool paused) {
    if (auto* b = backend()) b->SetListenerPaused(paused);
}

bool AudioListener::pause() {
    auto* b = backend();
    return b && b->listenerPaused();
}
