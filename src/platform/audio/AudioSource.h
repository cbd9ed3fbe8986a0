#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"

// A sound source on a scene object. Play starts the clip from the beginning, Pause halts it and
// keeps its position, UnPause continues, Stop halts and rewinds. The position advances in real
// time (not game time) except while the global listener is paused.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();

    [[nodiscard]] float volume() const { return _volume; }
    void SetVolume(float v);
    [[nodiscard]] bool isPlaying() const { return _state == State::Playing; }
    [[nodiscard]] bool isPaused() const { return _state == State::Paused; }
    [[nodiscard]] double position() const { return _position; }
    // Times Play() was called: lets tests tell a fresh start from a paused source.
    [[nodiscard]] int playCount() const { return _playCount; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    State _state = State::Stopped;
    float _volume = 1.f;
    double _position = 0.0;
    int _playCount = 0;
};

// The global listener pause, routed to the current engine's audio backend.
class AudioListener {
public:
    static void SetPause(bool paused);
    [[nodiscard]] static bool pause();
};
