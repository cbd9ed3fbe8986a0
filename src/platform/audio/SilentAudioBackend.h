#pragma once

#include "platform/audio/AudioBackend.h"

// Plays nothing; the sources still keep their state, so the game behaves the same.
class SilentAudioBackend : public AudioBackend {
public:
    void Play(AudioSource&) override {}
    void Pause(AudioSource&) override {}
    void Resume(AudioSource&) override {}
    void Stop(AudioSource&) override {}
    void SetVolume(AudioSource&) override {}
    void Release(AudioSource&) override {}
};
