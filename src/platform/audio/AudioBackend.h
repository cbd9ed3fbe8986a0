#pragma once

#include "platform/engine/EngineService.h"

class AudioSource;

// Plays audio sources on a device. The sources keep their own state (playing, paused,
// position); a backend only makes them heard. The silent backend is used headless and when no
// device opens.
class AudioBackend : public EngineService {
public:
    virtual void Play(AudioSource& source) = 0;  // from the start
    virtual void Pause(AudioSource& source) = 0;
    virtual void Resume(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual void SetVolume(AudioSource& source) = 0;
    virtual void Release(AudioSource& source) = 0;  // the source is going away

    // The global listener pause: while set, nothing is heard and no source advances.
    void SetListenerPaused(bool paused) {
        _listenerPaused = paused;
        ListenerPauseChanged();
    }
    [[nodiscard]] bool listenerPaused() const { return _listenerPaused; }

protected:
    virtual void ListenerPauseChanged() {}

private:
    bool _listenerPaused = false;
};
